/*
 * Draws the theme legend as control-array rows in three windows: the main window, the theme frame
 * and the theme list. Afficher_Thematiques unloads every row except each array's template. For
 * each theme from 1 to NbThm it then loads row i of each array in each window. The row height
 * shares the legend's height among the themes, capped at HauteurMaxLigne.
 */
#include "corpus/legendes_themes.h"

#include "host/couleur_theme.h"
#include "host/modele_hote.h"
#include "shared/nombres.h"

#include <algorithm>
#include <initializer_list>

namespace pavelin {

namespace {

// Above this height a legend row holds its picture.
constexpr float HauteurMaxLigne = 495;
// A row's picture is shown only when the row is taller than this, and it is then as tall as the
// row less this.
constexpr float SeuilImage = 255;
// The list shows the picture only above this height and never resizes it.
constexpr float SeuilImageListe = 385;
// The list's legend height in twips, fixed rather than read from a control.
constexpr double HauteurListe = 7815;

struct Theme {
    QString code;
    QString nom;
    Couleur couleur;
};

// The height of one row of a legend of `hauteur` twips.
float HauteurLigne(double hauteur, float NbThm) { return std::min(HauteurMaxLigne, static_cast<float>(hauteur / NbThm)); }

// Name, code and colours of a theme's label, the same in the three legends; the default theme "000" is
// written in grey.
ControleHote Etiqueter(ControleHote etiquette, const QString& caption, const Theme& theme)
{
    return etiquette.Caption(caption).Tag(theme.code).ForeColor(theme.code == u"000" ? 0x636363 : 0)
        .BackColor(theme.couleur);
}

void LigneFenetrePrincipale(FenetreHote& f, int i, float h, const Theme& theme)
{
    // Row i starts at (i-1)*h, with its label 30 lower. With h = 400, row 3's block is at 800 and
    // its label at 830; its 145-high picture goes at 1055, so its bottom meets the block's.
    ControleHote etiquette = Etiqueter(f.Controles(QStringLiteral("LblCoul")).Load(i), theme.nom, theme)
                                 .Height(h).Top((i - 1) * static_cast<double>(h) + 30);
    ControleHote bloc = f.Controles(QStringLiteral("ShpCoul")).Load(i).BackColor(theme.couleur)
                            .Top((i - 1) * static_cast<double>(h)).Height(h);
    ControleHote image = f.Controles(QStringLiteral("ImgCoul")).Load(i);
    if (h > SeuilImage)
        image.Height(h - SeuilImage);
    image.Top(bloc.Top() + bloc.Height() - image.Height());
    etiquette.Visible(true);
    bloc.Visible(true);
    if (h > SeuilImage)
        image.Visible(true);
    // Each ZOrder brings its control to the front, so this order leaves the label on top, above
    // its block and picture.
    for (ControleHote* c : {&image, &bloc, &etiquette})
        c->ZOrder();
}

void LigneCadreThemes(FenetreHote& f, int i, float h, const Theme& theme)
{
    ControleHote etiquette = Etiqueter(f.Controles(QStringLiteral("LblCoul")).Load(i), theme.nom, theme)
                                 .Top((i - 1) * static_cast<double>(h) + 30).Visible(true);
    ControleHote bloc = f.Controles(QStringLiteral("ShpCoul")).Load(i).BackColor(theme.couleur)
                            .Top((i - 1) * static_cast<double>(h)).Height(h).Visible(true);
    ControleHote image = f.Controles(QStringLiteral("ImgCoul")).Load(i);
    if (h > SeuilImage)
        image.Height(h - SeuilImage);
    // i*h is the block's bottom, so the picture's bottom meets it; here the label keeps its loaded
    // height.
    image.Top(i * static_cast<double>(h) - image.Height());
    if (h > SeuilImage)
        image.Visible(true);
    for (ControleHote* c : {&image, &bloc, &etiquette})
        c->ZOrder();
}

void LigneListeThemes(FenetreHote& f, int i, float h, const Theme& theme)
{
    // The list places row i one row higher than the other legends. The picture's bottom, at
    // (i-1)*h, is therefore haut + h, the block's bottom.
    const double haut = (i - 2) * static_cast<double>(h);
    ControleHote etiquette = Etiqueter(f.Controles(QStringLiteral("LblCoul")).Load(i),
                                       theme.code + QStringLiteral(" - ") + theme.nom, theme)
                                 .Top(haut + 30).Visible(true);
    ControleHote bloc = f.Controles(QStringLiteral("ShpCoul2")).Load(i).BackColor(theme.couleur).Top(haut).Height(h)
                            .Visible(true);
    ControleHote marque = f.Controles(QStringLiteral("ShpThm")).Load(i).BackColor(theme.couleur).Top(haut).Height(h)
                              .Visible(true);
    ControleHote image = f.Controles(QStringLiteral("ImgCoul")).Load(i);
    image.Top((i - 1) * static_cast<double>(h) - image.Height());
    if (h > SeuilImageListe)
        image.Visible(true);
    for (ControleHote* c : {&image, &bloc, &marque, &etiquette})
        c->ZOrder();
    // The icons are centred on the row less 120: with h = 400 and i = 3, both sit at 400 + 200 -
    // 120 = 480.
    for (const char* icone : {"ImgCroix", "Img3pts"})
        f.Controles(QLatin1String(icone)).Load(i).Top(haut + h / 2.0 - 120).Visible(true).ZOrder();
}

}  // namespace

void Afficher_Thematiques(Contexte& ctx)
{
    const EtatCorpus& corpus = ctx.corpus;
    FenetreHote& principal = ctx.hote.Fenetre(QStringLiteral("FrmPrincipal"));
    FenetreHote& cadre = ctx.hote.Fenetre(QStringLiteral("FrmCadreThms"));
    FenetreHote& liste = ctx.hote.Fenetre(QStringLiteral("FrmListeThm"));
    // Each array by its own rows: one left short by an interrupted call is emptied all the same.
    for (const char* nom : {"LblCoul", "ShpCoul", "ImgCoul"}) {
        principal.Controles(QLatin1String(nom)).DechargerSaufModele();
        cadre.Controles(QLatin1String(nom)).DechargerSaufModele();
    }
    for (const char* nom : {"LblCoul", "ShpCoul2", "ShpThm", "ImgCoul", "ImgCroix", "Img3pts"})
        liste.Controles(QLatin1String(nom)).DechargerSaufModele();

    // Set on index 0, the template that the crosses below are loaded from.
    liste.Controle(QStringLiteral("ImgCroix"), 0).MouseIcon(liste.Controle(QStringLiteral("lbl_fermer"), 0).MouseIcon());

    const LecteurNombres nombres;
    for (int i = 1; i <= corpus.NbThm; ++i) {
        const Theme theme{corpus.ThmCode[i], corpus.ThmNom[i], CouleurTheme(corpus.ThmCouleur[i], nombres)};
        // A Frm_thm 3000 high with 10 themes gives rows of 300; with 4 themes, 750 is capped at
        // 495.
        LigneFenetrePrincipale(principal, i, HauteurLigne(principal.Controle(QStringLiteral("Frm_thm")).Height(), corpus.NbThm),
                               theme);
        // FrmThms measures in pixels.
        LigneCadreThemes(cadre, i,
                         HauteurLigne(cadre.Controle(QStringLiteral("FrmThms")).Height() * ZoneDessin::TwipsParPixel,
                                      corpus.NbThm),
                         theme);
        // 20 themes give 7815 / 20 = 390.75, above SeuilImageListe, so the pictures show; 21 give
        // about 372.1, and they stay hidden.
        LigneListeThemes(liste, i, HauteurLigne(HauteurListe, corpus.NbThm), theme);
    }
}

}  // namespace pavelin
