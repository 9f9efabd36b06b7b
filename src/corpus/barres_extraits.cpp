#include "corpus/barres_extraits.h"

#include "host/couleur_theme.h"
#include "host/modele_hote.h"
#include "platform/dialogues.h"
#include "shared/nombres.h"
#include "shared/textes.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

namespace pavelin {

namespace {

constexpr Couleur Gris = 0x808080;
constexpr Couleur Blanc = 0xFFFFFF;
constexpr int PlumeCopie = 13;
constexpr int PlumeFusion = 15;   // the colour ORed with what lies beneath

// The theme table as the bars read it.
class Themes {
public:
    Themes(const EtatCorpus& corpus, const LecteurNombres& nombres) : m_corpus(corpus)
    {
        m_couleurs.push_back(0);
        for (int j = 1; j <= corpus.NbThm; ++j) {
            m_couleurs.push_back(CouleurTheme(corpus.ThmCouleur[j], nombres));
            // The first theme of a code keeps it.
            const QString& code = corpus.ThmCode[j];
            if (const std::optional<quint64> cle = CleDeCodeCourt(code)) {
                if (!m_numerosCourts.contains(*cle))
                    m_numerosCourts.insert(*cle, j);
            } else if (!m_numeros.contains(code)) {
                m_numeros.insert(code, j);
            }
        }
    }

    int Nombre() const { return static_cast<int>(m_couleurs.size()) - 1; }
    // The first theme of that code; 0 for none.
    int Numero(QStringView code) const
    {
        const std::optional<quint64> cle = CleDeCodeCourt(code);
        return cle ? m_numerosCourts.value(*cle, 0) : m_numeros.value(code.toString(), 0);
    }
    Couleur CouleurDe(int j) const { return m_couleurs[j]; }
    bool Montre(int j) const { return m_corpus.ThmActive[j] == 1; }

private:
    const EtatCorpus& m_corpus;
    std::vector<Couleur> m_couleurs;
    // Codes of at most three characters, those of the extracts, by their number; the others by their text.
    QHash<quint64, int> m_numerosCourts;
    QHash<QString, int> m_numeros;
};

void CompterThemes(EtatCorpus& corpus, FenetreHote& f, const Themes& themes)
{
    corpus.NbThmActifs = 0;
    for (int i = 1; i <= themes.Nombre(); ++i) {
        ControleHote bloc = f.Controle(QStringLiteral("ShpCoul"), i);
        if (themes.Montre(i)) {
            bloc.BackColor(themes.CouleurDe(i));
            ++corpus.NbThmActifs;
        } else {
            bloc.BackColor(Gris);
        }
    }
    f.Controle(QStringLiteral("etq"), 0)
        .Caption(QStringLiteral("Thématiques  (%1/%2)").arg(corpus.NbThmActifs).arg(EntierArrondi(corpus.NbThm)));
}

void CompterEntretiens(EtatCorpus& corpus, FenetreHote& f)
{
    corpus.NbEntActifs = 0;
    for (int e = 1; e <= corpus.NbEntretiens; ++e) {
        if (corpus.Entretiens[e].Actif)
            ++corpus.NbEntActifs;
    }
    f.Controle(QStringLiteral("etq"), 1)
        .Caption(QStringLiteral("Entretiens  (%1/%2)").arg(corpus.NbEntActifs).arg(corpus.NbEntretiens));
}

// The bars that stood before this call, by the interview number their Tag holds. Bars loaded by the call
// itself belong to interviews already drawn, so they are never among those a later interview hides.
QHash<QString, std::vector<int>> BarresParEntretien(const TableauControles& barres)
{
    QHash<QString, std::vector<int>> parEntretien;
    for (const int k : barres.Indices()) {
        if (k >= 1)
            parEntretien[barres(k).Tag()].push_back(k);
    }
    return parEntretien;
}

void Colorer(ControleHote barre, const Themes& themes, int j, bool entretienActif)
{
    if (j == 0) {
        barre.BackColor(Blanc).DrawMode(PlumeCopie).Visible(true).ZOrder().BackStyle(1);
        return;
    }
    const Couleur couleur = themes.CouleurDe(j);
    if (couleur == 0)
        barre.DrawMode(PlumeCopie).BackStyle(1);
    // A hidden theme's bar stays hidden, its label shown.
    if (!themes.Montre(j))
        return;
    barre.BackColor(couleur).BackStyle(1);
    // The first theme (the default "000", black) is drawn as it is: merged, black would not show.
    if (j != 1)
        barre.DrawMode(PlumeFusion);
    if (!entretienActif)
        barre.BackColor(Gris);
    barre.Visible(true).ZOrder();
}

// Draws the bars of interview e from index `suivant` on; returns the index after the last one loaded.
int DessinerBarres(const EtatCorpus& corpus, FenetreHote& f, int e, int suivant, const Themes& themes)
{
    const Entretien& entretien = corpus.Entretiens[e];
    const ControleHote image = f.Controle(QStringLiteral("ImgEnt"), e);
    const double haut = image.Top() + 10, hauteur = image.Height() - 20, gauche = image.Left(), largeur = image.Width();
    const double duree = entretien.Duree;
    const TableauDeTemps& debuts = corpus.XtrDebEnt[e];
    const TableauDeTemps& fins = corpus.XtrFinEnt[e];
    const TableauDeTextes& codes = corpus.XtrThmEnt[e];
    const TableauControles barres = f.Controles(QStringLiteral("ShpThm"));
    const TableauControles etiquettes = f.Controles(QStringLiteral("Lblthm"));
    // The theme of each distinct code, looked up once for all its extracts.
    std::vector<int> themeDuCode(codes.Distincts());
    for (std::size_t d = 0; d < themeDuCode.size(); ++d)
        themeDuCode[d] = themes.Numero(codes.Distinct(d));
    const auto themeDe = [&](int k) {
        return std::size_t(k) < codes.Taille() ? themeDuCode[codes.NumeroDe(k)] : themes.Numero(QStringView());
    };
    for (int k = 1; k <= entretien.NbExtraits && !debuts.Vide(k); ++k) {
        const double debut = debuts.Nombre(k), fin = fins.Nombre(k);
        // An extract left open (its transcription being written), whose times are no numbers or span
        // nothing has no bar.
        if (std::isnan(debut) || std::isnan(fin) || fin < debut)
            continue;
        const double left = gauche + largeur * (debut / duree);
        const double width = largeur * ((fin - debut) / duree);
        if (!std::isfinite(left) || !std::isfinite(width))
            continue;
        ControleHote barre = barres.Load(suivant).Top(haut).Height(hauteur).Left(left).Width(width).Tag(e);
        etiquettes.Load(suivant).Top(haut).Height(hauteur).Left(left).Width(width).Tag(k).Visible(true)
            .ZOrder();
        Colorer(barre, themes, themeDe(k), entretien.Actif);
        ++suivant;
    }
    return suivant;
}

}  // namespace

void Afficher_XtrEntretiens(Contexte& ctx, std::int16_t Debut, std::int16_t Fin)
{
    EtatCorpus& corpus = ctx.corpus;
    FenetreHote& f = ctx.hote.Fenetre(QStringLiteral("FrmPrincipal"));
    const TableauControles barres = f.Controles(QStringLiteral("ShpThm"));
    const TableauControles etiquettes = f.Controles(QStringLiteral("Lblthm"));
    if (Fin - Debut == corpus.NbEntretiens - 1) {
        barres.DechargerSaufModele();
        etiquettes.DechargerSaufModele();
    }
    const LecteurNombres nombres;
    TextesDesNombres numeros;
    const Themes themes(corpus, nombres);
    CompterThemes(corpus, f, themes);
    CompterEntretiens(corpus, f);

    const QHash<QString, std::vector<int>> anterieures = BarresParEntretien(barres);
    // A bar and its label share their index, past the last of either array.
    int suivant = std::max(barres.DernierIndice(), etiquettes.DernierIndice()) + 1;
    for (int e = Debut; e <= Fin; ++e) {
        for (const int k : anterieures.value(numeros.Texte(e))) {
            barres(k).Visible(false);
            if (etiquettes.Existe(k))
                etiquettes(k).Visible(false);
        }
        const Entretien& entretien = corpus.Entretiens[e];
        f.Controle(QStringLiteral("ImgOnOff"), e)
            .Picture(f.Controle(entretien.Actif ? QStringLiteral("ImgOn") : QStringLiteral("ImgOff")).Picture());
        f.Controle(QStringLiteral("ShpFich"), e).BackStyle(0);
        if (!(entretien.Duree > 0)) {
            ctx.dialogues.MsgBox(QStringLiteral("Un problème est survenu lors de l'ouverture de l'entretien ")
                                     + entretien.Fichier,
                                 Dialogues::OKAnnuler + Dialogues::Exclamation, TitreProgramme);
            continue;
        }
        suivant = DessinerBarres(corpus, f, e, suivant, themes);
    }

    // The play buttons stay in front of the bars.
    const TableauControles lecture = f.Controles(QStringLiteral("ImgPlay"));
    for (const int e : lecture.Indices()) {
        if (e >= 1)
            lecture(e).ZOrder();
    }
}

}  // namespace pavelin
