#include "transcriptions/bulles_zoom.h"

#include "host/couleur_theme.h"
#include "host/garde.h"
#include "host/modele_hote.h"
#include "transcriptions/donnees_extrait.h"

namespace pavelin {

namespace {

constexpr double HautBulle = 120;
constexpr double HauteurBulle = 4885;

// Whether an extract reaches into the zoom window; every comparison is strict.
bool DansLeZoom(const TempsExtrait& x, const EtatSon& son)
{
    return (x.debut > son.ZoomDeb && x.debut < son.ZoomFin) || (x.fin > son.ZoomDeb && x.fin < son.ZoomFin)
           || (x.debut < son.ZoomDeb && x.fin > son.ZoomFin);
}

// New elements go at the end of their array; the steps after a load work on the last element.
void Ajouter(const TableauControles& t) { t.Load(t.DernierIndice() + 1); }
ControleHote Dernier(const TableauControles& t) { return t(t.DernierIndice()); }

// The first steps of most pieces: a new element showing its template's picture.
void Charger(const TableauControles& t, const ControleHote& modele)
{
    ETAPE(Ajouter(t));
    ETAPE(Dernier(t).Picture(modele.Picture()));
}

// The last steps of the pieces, the bar and the title: in front, shown.
void Montrer(const TableauControles& t)
{
    ETAPE(Dernier(t).ZOrder());
    ETAPE(Dernier(t).Visible(true));
}

class Bulles {
public:
    Bulles(FenetreHote& f, const EtatCorpus& corpus, const EtatExtraits& extraits, const LecteurNombres& nombres)
        : m_corpus(corpus), m_extraits(extraits), m_nombres(nombres), m_barres(f.Controles(QStringLiteral("LblXtrZ"))),
          m_titres(f.Controles(QStringLiteral("LbltitreXtrZ"))),
          m_textes(f.Controles(QStringLiteral("LbltxtXtrZ"))), m_marques(f.Controles(QStringLiteral("ShpXtrZ"))),
          m_couleurs(f.Controles(QStringLiteral("ShpXtrIntZ"))), m_hauts(f.Controles(QStringLiteral("Imgbulle"))),
          m_cotes(f.Controles(QStringLiteral("ImgBulleInt"))), m_bas(f.Controles(QStringLiteral("ImgBulleBas"))),
          m_hg(f.Controle(QStringLiteral("HG"))), m_ch(f.Controle(QStringLiteral("CH"))),
          m_hd(f.Controle(QStringLiteral("HDimg"))), m_cg(f.Controle(QStringLiteral("CG"))),
          m_c(f.Controle(QStringLiteral("C"))), m_cd(f.Controle(QStringLiteral("CD"))),
          m_bg(f.Controle(QStringLiteral("BG"))), m_cb(f.Controle(QStringLiteral("CB"))),
          m_bd(f.Controle(QStringLiteral("BD")))
    {
    }

    void Effacer() const
    {
        for (const TableauControles* t : {&m_barres, &m_titres, &m_textes, &m_marques, &m_couleurs, &m_hauts,
                                           &m_cotes, &m_bas})
            ETAPE(t->DechargerSaufModele());
    }

    // The nine pieces of extract k's bubble, whose frame starts at x and is w wide: top row and centre in
    // Imgbulle, side edges in ImgBulleInt, bottom row in ImgBulleBas (below the zoom).
    void Cadre(int k, float x, float w) const
    {
        double m = w - (m_hg.Width() + m_hd.Width());
        if (!(m > 0))
            m = 15;

        Charger(m_hauts, m_hg);
        ETAPE(Dernier(m_hauts).Stretch(false));
        ETAPE(Dernier(m_hauts).Top(HautBulle));
        ETAPE(Dernier(m_hauts).Left(x));
        Montrer(m_hauts);

        Charger(m_cotes, m_cg);
        ETAPE(Dernier(m_cotes).Width(m_cg.Width()));
        ETAPE(Dernier(m_cotes).Tag(k));
        ETAPE(Dernier(m_cotes).Stretch(true));
        ETAPE(Dernier(m_cotes).Left(x));
        Montrer(m_cotes);

        Charger(m_bas, m_bg);
        ETAPE(Dernier(m_bas).Stretch(false));
        ETAPE(Dernier(m_bas).Top(0));
        ETAPE(Dernier(m_bas).Left(x));
        Montrer(m_bas);

        ETAPE(Ajouter(m_hauts));
        const int bordHaut = m_hauts.DernierIndice();
        ETAPE(Dernier(m_hauts).Tag(k));
        ETAPE(Dernier(m_hauts).Picture(m_ch.Picture()));
        ETAPE(Dernier(m_hauts).Height(m_ch.Height()));
        ETAPE(Dernier(m_hauts).Stretch(true));
        ETAPE(Dernier(m_hauts).Top(HautBulle));
        ETAPE(Dernier(m_hauts).Left(x + m_hg.Width() - 10));
        ETAPE(Dernier(m_hauts).Width(m));
        Montrer(m_hauts);

        Charger(m_hauts, m_c);
        ETAPE(Dernier(m_hauts).Stretch(true));
        ETAPE(Dernier(m_hauts).Top(HautBulle + m_hg.Height() - 1));
        ETAPE(Dernier(m_hauts).Left(x + m_hg.Width() - 10));
        ETAPE(Dernier(m_hauts).Width(m));
        ETAPE(Dernier(m_hauts).Height(HauteurBulle - (m_hg.Height() + m_bg.Height())));
        Montrer(m_hauts);

        ETAPE(Ajouter(m_bas));
        ETAPE(Dernier(m_bas).Tag(k));
        ETAPE(Dernier(m_bas).Picture(m_cb.Picture()));
        ETAPE(Dernier(m_bas).Height(m_cb.Height()));
        ETAPE(Dernier(m_bas).Stretch(true));
        ETAPE(Dernier(m_bas).Top(0));
        ETAPE(Dernier(m_bas).Left(x + m_hg.Width() - 10));
        ETAPE(Dernier(m_bas).Width(m));
        Montrer(m_bas);

        // The top-right corner never starts left of the top edge's end.
        double droite = x + w - m_hd.Width() - 20;
        ETAPE({
            const ControleHote bord = m_hauts(bordHaut);
            if (droite < bord.Left() + bord.Width())
                droite = bord.Left() + bord.Width() - 10;
        });
        ETAPE(Ajouter(m_hauts));
        const int coinDroit = m_hauts.DernierIndice();
        ETAPE(Dernier(m_hauts).Tag(k));
        ETAPE(Dernier(m_hauts).Picture(m_hd.Picture()));
        ETAPE(Dernier(m_hauts).Stretch(false));
        ETAPE(Dernier(m_hauts).Top(HautBulle));
        ETAPE(Dernier(m_hauts).Left(droite));
        Montrer(m_hauts);

        Charger(m_cotes, m_cd);
        ETAPE(Dernier(m_cotes).Width(m_cd.Width()));
        ETAPE(Dernier(m_cotes).Tag(k));
        ETAPE(Dernier(m_cotes).Stretch(true));
        ETAPE(Dernier(m_cotes).Left(x + w - Dernier(m_cotes).Width() - 20));
        Montrer(m_cotes);

        Charger(m_bas, m_bd);
        ETAPE(Dernier(m_bas).Stretch(false));
        ETAPE(Dernier(m_bas).Top(0));
        ETAPE(Dernier(m_bas).Left(m_hauts(coinDroit).Left()));
        Montrer(m_bas);
    }

    // Extract k's own elements over its span (x, w): bar, title, text, start mark and colour bar, the
    // title and colour those of theme t. A span starting left of the zoom is cut at its left edge.
    void Extrait(int k, float x, float w, std::int64_t t) const
    {
        ETAPE(Ajouter(m_barres));
        if (x < 0) {
            w = w + x;
            x = 0;
        }
        ETAPE(Dernier(m_barres).Left(x));
        ETAPE(Dernier(m_barres).Width(w));
        ETAPE(Dernier(m_barres).ToolTipText(m_extraits.XtrThm[k]));
        ETAPE(Dernier(m_barres).Tag(k));
        Montrer(m_barres);

        ETAPE(Ajouter(m_titres));
        ETAPE(Dernier(m_titres).Left(Dernier(m_barres).Left() + 120));
        ETAPE(Dernier(m_titres).Width((w - 160) - m_hd.Width()));
        // One past the last theme the name is empty and the colour black, the table holding that element
        // while there are fewer than 999 themes; past the table's end both steps fail and are skipped.
        ETAPE(Dernier(m_titres).Caption(m_corpus.ThmNom.Lire(t)));
        ETAPE(Dernier(m_titres).Tag(k));
        Montrer(m_titres);

        ETAPE(Ajouter(m_textes));
        ETAPE(Dernier(m_textes).Left(Dernier(m_barres).Left() + 120));
        ETAPE(Dernier(m_textes).Width(Dernier(m_barres).Width() - 160));
        ETAPE(Dernier(m_textes).Caption(m_extraits.XtrTxt[k]));
        ETAPE(Dernier(m_textes).Tag(k));
        ETAPE(Dernier(m_textes).Visible(true));

        ETAPE(Ajouter(m_marques));
        ETAPE(Dernier(m_marques).Left(Dernier(m_barres).Left()));
        ETAPE(Dernier(m_marques).Visible(true));

        ETAPE(Ajouter(m_couleurs));
        ETAPE(Dernier(m_couleurs).Left(Dernier(m_barres).Left()));
        ETAPE(Dernier(m_couleurs).Width(Dernier(m_barres).Width()));
        ETAPE(Dernier(m_couleurs).BackColor(CouleurTheme(m_corpus.ThmCouleur.Lire(t), m_nombres)));
        ETAPE(Dernier(m_couleurs).Visible(true));
    }

private:
    const EtatCorpus& m_corpus;
    const EtatExtraits& m_extraits;
    const LecteurNombres& m_nombres;
    TableauControles m_barres, m_titres, m_textes, m_marques, m_couleurs, m_hauts, m_cotes, m_bas;
    ControleHote m_hg, m_ch, m_hd, m_cg, m_c, m_cd, m_bg, m_cb, m_bd;
};

}  // namespace

void AfficherBullesZoom(Contexte& ctx, const LecteurNombres& nombres)
{
    FenetreHote& ecoute = ctx.hote.Fenetre(QStringLiteral("FrmEcoute"));
    const EtatCorpus& corpus = ctx.corpus;
    const EtatExtraits& extraits = ctx.extraits;
    const Bulles bulles(ecoute, corpus, extraits, nombres);
    bulles.Effacer();

    const EtatSon& son = ctx.son;
    if (son.ZoomDuree == 0)
        return;
    const double echelle = ecoute.Controle(QStringLiteral("Pict_zoom")).ScaleWidth();
    const std::int64_t nbExtraits = NombreExtraits(extraits);
    for (int k = 1; k <= nbExtraits; ++k) {
        const std::optional<TempsExtrait> temps = LireTempsExtrait(extraits, k, nombres);
        if (!temps || !DansLeZoom(*temps, son))
            continue;
        // The bubble's frame reaches 120 beyond the extract on either side.
        float x = EnSimple((temps->debut - son.ZoomDeb) / son.ZoomDuree * echelle - 120);
        float w = EnSimple((temps->fin - temps->debut) / son.ZoomDuree * echelle + 240);
        bulles.Cadre(k, x, w);
        w = w - 240;
        x = x + 120;
        bulles.Extrait(k, x, w, NumeroTheme(corpus, extraits.XtrThm[k]));
    }
}

}  // namespace pavelin
