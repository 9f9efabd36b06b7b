#include "corpus/liste_entretiens.h"

#include "corpus/defilement_entretiens.h"
#include "corpus/ecoute.h"
#include "corpus/lectures_paralleles.h"
#include "corpus/resumes_entretiens.h"
#include "data/surlignage_entretien.h"
#include "host/images.h"
#include "host/modele_hote.h"
#include "platform/dialogues.h"
#include "shared/fichiers.h"
#include "shared/formater_duree.h"
#include "shared/nombres.h"

#include <cmath>
#include <vector>

namespace pavelin {

namespace {

constexpr double HautPremiereLigne = 240;
constexpr double BasEchelle = 33500;
constexpr Couleur GrisEchelle = 0x636363;
constexpr Couleur GrisDemiPas = 0x242424;

const char* const ControlesDUneLigne[] = {"lblpiste", "lblfich", "ImgEnt", "ShpFich", "ImgOnOff", "ImgPlay"};

// The longest duration of interviews Debut to Fin; 0 when none is above 0.
float DureeMax(const EtatCorpus& corpus, int Debut, int Fin)
{
    float Durmax = 0;
    for (int i = Debut; i <= Fin; ++i) {
        if (corpus.Entretiens[i].Duree > Durmax)
            Durmax = corpus.Entretiens[i].Duree;
    }
    return Durmax;
}

// Ticks every Pas / 2 seconds from 0 to Durmax, labelled every Pas seconds, and one more at Durmax when that
// is a whole second; the template picture's width spans Durmax.
void TracerEchelle(FenetreHote& f, float Durmax)
{
    ControleHote etiquettes = f.Controle(QStringLiteral("PictTps"));
    etiquettes.AutoRedraw(true);
    const int Pas = Durmax >= 360 ? 300 : 60;
    const double largeur = f.Controle(QStringLiteral("ImgEnt"), 0).Width();
    // Ticks closer than a pixel show nothing, and a duration from a damaged file would ask for millions.
    if (!(largeur * (Pas / 2) / Durmax >= ZoneDessin::TwipsParPixel))
        return;
    const TableauControles lignes = f.Controles(QStringLiteral("LigneTps"));
    const double origine = f.Controle(QStringLiteral("LigneTps"), 0).X1();
    const auto graduer = [&](int t) {
        const int r = t % Pas;
        const double x = static_cast<float>(largeur * t / Durmax);
        if (r == 0) {
            // The point, in the box's own colour, only moves the drawing position.
            etiquettes.PSet(x, 0, etiquettes.BackColor()).ForeColor(GrisEchelle).Print(Formater_Duree(t));
        }
        ControleHote ligne = lignes.Load(lignes.DernierIndice() + 1).X1(origine + x).X2(origine + x).Y1(0).Y2(BasEchelle);
        if (r == Pas / 2)
            ligne.BorderColor(GrisDemiPas);
        ligne.Visible(true).ZOrder(1);
    };
    // Only the multiples of Pas / 2 and Durmax itself get a tick: the other seconds are passed over.
    int t = 0;
    for (; t <= Durmax; t += Pas / 2)
        graduer(t);
    if (Durmax == std::floor(Durmax) && t - Pas / 2 != Durmax)
        graduer(EntierArrondi(Durmax));
}

// The file name without its extension; a name too short to have one is shown whole.
QString NomAffiche(const QString& Fichier) { return Fichier.size() < 4 ? Fichier : Fichier.chopped(4); }

// The picture's width on the time scale; a duration below 0 or that is no number gets none.
double LargeurALEchelle(double largeurModele, float Duree, float Durmax)
{
    const double part = static_cast<double>(Duree) / Durmax;
    return part > 0 ? largeurModele * part : 0;
}

// Rows being rebuilt go first, each array by its own elements: one left short by an interrupted call
// does not stop the others.
void RetirerLignes(FenetreHote& f, int Debut, int Fin)
{
    if (Debut > f.Controles(QStringLiteral("lblfich")).DernierIndice())
        return;
    for (int i = Debut; i <= Fin; ++i) {
        for (const char* nom : ControlesDUneLigne) {
            const TableauControles tableau = f.Controles(QLatin1String(nom));
            if (tableau.Existe(i))
                tableau.Unload(i);
        }
    }
}

// What a row shows of its interview's companion files, read before the rows are built.
struct CompagnonsLus {
    std::optional<QByteArray> ecoutes;
    std::optional<ImageHote> onde;
};

// The companion files of interview i, of duration Duree.
CompagnonsLus LireCompagnons(const EtatCorpus& corpus, int i, float Duree, IndexDossiers& dossiers)
{
    CompagnonsLus lu;
    lu.ecoutes = LireEcoutes(corpus, static_cast<std::int16_t>(i), Duree, &dossiers);
    if (corpus.Entretiens[i].Fichier.size() >= 4)
        lu.onde = LireFichierTrouve(NomCompagnonEntretien(corpus, i, u"Bmp"), OuvrirPicture, &dossiers);
    return lu;
}

// The companion files of the rows Debut to Fin, by row. Read with the summaries, on the same threads; those
// the summaries did not read, or read before a box, are read on all cores once the summaries are done:
// nothing comes between their reading and their use but the building of the rows. Most rows lack a
// companion file, which is then looked for in its folder's listing: the first row read lists the folder,
// and while it does, the other threads leave their rows' files for later and read on. So does a reading
// with the summaries that fails: read again after them, its failure reaches the user in its turn, as a
// reading of one row after the other would have met it.
class CompagnonsDesLignes {
public:
    CompagnonsDesLignes(const EtatCorpus& corpus, int Debut, int Fin)
        : m_corpus(corpus), m_debut(Debut), m_lus(static_cast<std::size_t>(std::max(0, Fin - Debut + 1)))
    {
        jointes.lire = [this](int i, float Duree) {
            if (i < m_debut || i - m_debut >= static_cast<int>(m_lus.size())
                || !m_dossiers.ListerSansAttendre(NomCompagnonEntretien(m_corpus, i, u"Lct")))
                return;
            // A failure leaves the row unread: it is read again after the summaries.
            std::optional<CompagnonsLus>& lu = m_lus[static_cast<std::size_t>(i - m_debut)];
            Capturer([&] { lu = LireCompagnons(m_corpus, i, Duree, m_dossiers); });
        };
    }
    CompagnonsDesLignes(const CompagnonsDesLignes&) = delete;  // the reading given to the summaries points here
    CompagnonsDesLignes& operator=(const CompagnonsDesLignes&) = delete;

    // Those still to read; after a box, all of them.
    void Completer(bool apresUneBoite)
    {
        std::vector<int> restants;
        for (std::size_t k = 0; k < m_lus.size(); ++k) {
            if (apresUneBoite)
                m_lus[k].reset();
            // No such interview below 0: building its row fails as it should.
            if (!m_lus[k] && m_debut + static_cast<int>(k) >= 0)
                restants.push_back(m_debut + static_cast<int>(k));
        }
        // One listing per folder for the pass, made again after a box.
        IndexDossiers dossiers;
        SurTousLesCoeurs(restants, [&](const int i) {
            m_lus[static_cast<std::size_t>(i - m_debut)] = LireCompagnons(m_corpus, i, m_corpus.Entretiens[i].Duree,
                                                                          apresUneBoite ? dossiers : m_dossiers);
        });
    }

    const CompagnonsLus& operator[](int i) const
    {
        static const CompagnonsLus aucun;
        const std::optional<CompagnonsLus>& lu = m_lus[static_cast<std::size_t>(i - m_debut)];
        return lu ? *lu : aucun;
    }

    LecturesJointes jointes;

private:
    const EtatCorpus& m_corpus;
    const int m_debut;
    IndexDossiers m_dossiers;
    std::vector<std::optional<CompagnonsLus>> m_lus;
};

// The arrays a row is made of, found once for all the rows.
struct TableauxDUneLigne {
    explicit TableauxDUneLigne(FenetreHote& f)
        : pistes(f.Controles(QStringLiteral("lblpiste"))), noms(f.Controles(QStringLiteral("lblfich"))),
          images(f.Controles(QStringLiteral("ImgEnt"))), fonds(f.Controles(QStringLiteral("ShpFich"))),
          interrupteurs(f.Controles(QStringLiteral("ImgOnOff"))), lectures(f.Controles(QStringLiteral("ImgPlay")))
    {
    }

    TableauControles pistes, noms, images, fonds, interrupteurs, lectures;
};

// Row i takes index i in every array of a row, whatever an interrupted call left in other rows.
void ConstruireLigne(const EtatCorpus& corpus, const TableauxDUneLigne& ligne, int i, float Durmax,
                     const std::optional<ImageHote>& onde)
{
    const Entretien& entretien = corpus.Entretiens[i];
    const double h = corpus.HauteurEnt;
    const double y = (i - 1) * h + HautPremiereLigne;
    ligne.pistes.Load(i).Height(h - 125).Top(y + 125).Caption(QStringLiteral("\r%1").arg(i)).Visible(true);
    ControleHote nom = ligne.noms.Load(i).Height(h - 120).Top(y).Caption(NomAffiche(entretien.Fichier)).Visible(true);
    ControleHote image = ligne.images.Load(i).Height(h - 120).Top(y).Visible(true).ZOrder();
    if (corpus.EchelleTps)
        image.Width(LargeurALEchelle(ligne.images(0).Width(), entretien.Duree, Durmax));
    nom.ZOrder();
    if (onde)
        image.Picture(*onde).Tag(entretien.Fichier);
    ligne.fonds.Load(i).Height(h - 120).Width(image.Width()).Top(image.Top()).Visible(true).ZOrder();
    ligne.interrupteurs.Load(i).Top(y).Visible(true).ZOrder();
    ligne.lectures.Load(i).Top(y + (h - 120) / 2 - 122).Left(image.Left() + image.Width() + 60).Visible(true).ZOrder();
}

}  // namespace

void Afficher_Entretiens(Contexte& ctx, std::int16_t Debut, std::int16_t Fin, AttributsLus* lus)
{
    EtatCorpus& corpus = ctx.corpus;
    if (corpus.NbEntretiens == 0)
        return;
    FenetreHote& f = ctx.hote.Fenetre(QStringLiteral("FrmPrincipal"));
    ControleHote progression = f.Controle(QStringLiteral("ProgressBar1"));
    progression.Max(Fin).Value(1).Visible(true);
    CompagnonsDesLignes compagnons(corpus, Debut, Fin);
    Lire_Retranscriptions(ctx, 1, corpus.NbEntretiens, lus, &compagnons.jointes);
    const float Durmax = DureeMax(corpus, Debut, Fin);
    for (int piece = 0; piece < 8; ++piece)
        f.Controle(QStringLiteral("ImgSurlig"), piece).Visible(false);
    if (Durmax == 0) {
        ctx.dialogues.MsgBox(QStringLiteral("Durmax à Zéro"));
        corpus.EchelleTps = false;
        compagnons.jointes.boite = true;
    }
    f.Controles(QStringLiteral("LigneTps")).DechargerSaufModele();
    f.Controle(QStringLiteral("PictTps")).Cls();
    if (corpus.EchelleTps)
        TracerEchelle(f, Durmax);

    RetirerLignes(f, Debut, Fin);
    compagnons.Completer(compagnons.jointes.boite);
    const TableauxDUneLigne ligne(f);
    for (int i = Debut; i <= Fin; ++i) {
        const CompagnonsLus& lu = compagnons[i];
        progression.Value(i);
        Calculer_PrcLect(ctx, static_cast<std::int16_t>(i), lu.ecoutes);
        ConstruireLigne(corpus, ligne, i, Durmax, lu.onde);
    }
    const ControleHote derniere = f.Controle(QStringLiteral("ImgEnt"), f.Controles(QStringLiteral("ImgEnt")).DernierIndice());
    f.Controle(QStringLiteral("Frm_entretiens")).Height(derniere.Top() + derniere.Height());
    progression.Visible(false);
    if (corpus.EntCours != 0)
        Surligner_Entretien(ctx, corpus.EntCours);
    Ajuster_Defilement(ctx);
}

}  // namespace pavelin
