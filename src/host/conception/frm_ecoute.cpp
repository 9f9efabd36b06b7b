// The listening window: player, minute ruler, whole-file overview with its extract time line,
// listening histogram, zoom with its extract bubbles and seconds ruler. Every strip starts at
// Left 0 so that the time line shares the overview's coordinates; picture boxes are borderless.

#include "host/conception/conceptions.h"
#include "host/conception/images_conception.h"
#include "host/fenetre_hote.h"

namespace pavelin {

namespace {

using G = GenreControle;

constexpr double Largeur = 15360;
constexpr double HautZoom = 4825;      // the bubbles' bottom row lies just below, in FraBulleBas

// Tops of the strips, one under the other.
constexpr double HautRegle = 720;                      // minute ruler: labels over short ticks
constexpr double HautVue = HautRegle + 450;            // the whole sound
constexpr double HautExtraits = HautVue + 1140 + 15;   // the extract time line
constexpr double HautLectures = HautExtraits + 270;    // listening histogram
constexpr double HautZoomVue = HautLectures + 960;
constexpr double HautBulleBas = HautZoomVue + HautZoom;
constexpr double HautRegleZoom = HautBulleBas + 180;

void Lecture(FenetreHote& f)
{
    f.Ajouter(G::Player, "Media").Left(120).Top(60).Width(2400).Height(540);
    f.Ajouter(G::Label, "lblfich").Left(2640).Top(60).Width(9000).Height(285).BackStyle(0);
    f.Ajouter(G::TextBox, "TxtCtrl").Left(2640).Top(360).Width(4000).Height(285);
    f.Ajouter(G::ProgressBar, "ProgressBar1").Left(11760).Top(360).Width(3480).Height(240).Visible(false);
    f.Ajouter(G::CommonDialog, "CmDlg");
}

void VueEnsemble(FenetreHote& f)
{
    f.Ajouter(G::PictureBox, "Pict_tps").Left(0).Top(HautRegle).Width(Largeur).Height(450).BackColor(0xF8F8F8)
        .AutoRedraw(true).FontSize(7);
    f.Ajouter(G::PictureBox, "Picture1").Left(0).Top(HautVue).Width(Largeur).Height(1140).BackColor(0xFFFFFF)
        .AutoRedraw(true).FontSize(7);
    f.Ajouter(G::Shape, "Shp_visu", -1, "Picture1").Left(0).Top(0).Width(Largeur).Height(1140).BackStyle(0)
        .BorderColor(0xC08000);
    f.Ajouter(G::Shape, "Curseur", -1, "Picture1").Left(0).Top(0).Width(15).Height(1140).BackStyle(1)
        .BackColor(0x0000C0).BorderColor(0x0000C0);
    // The extract time line: each bar (LblXtr, brought to the front) lies in a frame (ShpXtr) whose top and
    // bottom lines show above and below it, and on a second shape (ShpXtrInt) a pixel to the right, whose
    // edge shows as the bar's right shadow.
    f.Ajouter(G::Shape, "ShpXtr", 0).Left(0).Top(HautExtraits).Width(300).Height(240).BackStyle(1)
        .BackColor(0xE0E0E0).BorderColor(0x404040).Visible(false);
    f.Ajouter(G::Shape, "ShpXtrInt", 0).Left(15).Top(HautExtraits + 15).Width(300).Height(210).BackStyle(1)
        .BackColor(0xE0E0E0).BorderColor(0x404040).Visible(false);
    f.Ajouter(G::Label, "LblXtr", 0).Left(0).Top(HautExtraits + 15).Width(300).Height(210).BackStyle(1)
        .BackColor(0xD0D0D0).Visible(false);
    f.Ajouter(G::PictureBox, "PictLect").Left(0).Top(HautLectures).Width(Largeur).Height(900).BackColor(0xF8F8F8)
        .AutoRedraw(true);
}

// The zoom's templates are declared back to front. The bubble pieces, the bars and the titles are brought
// to the front as they are built; the start marks, the colour bars and the texts stay with their
// templates, under every bubble, whose see-through centre lets them show.
void Zoom(FenetreHote& f)
{
    f.Ajouter(G::PictureBox, "Pict_zoom").Left(0).Top(HautZoomVue).Width(Largeur).Height(HautZoom)
        .BackColor(0xFFFFFF).AutoRedraw(true);
    const QString zoom = QStringLiteral("Pict_zoom");
    f.Ajouter(G::Shape, "ZoomSelect", -1, zoom).Left(0).Top(0).Width(1500).Height(HautZoom).BackStyle(0)
        .BorderColor(0xC08000).Visible(false);
    f.Ajouter(G::Image, "ImgBulleBlanche", -1, zoom).Left(0).Top(120).Width(3000).Height(1500).Stretch(true)
        .Picture(PieceBulle(1, 1)).Visible(false);
    f.Ajouter(G::Shape, "ShpXtrZ", 0, zoom).Left(0).Top(120).Width(15).Height(HautZoom - 120).BackStyle(1)
        .BackColor(0x404040).BorderColor(0x404040).Visible(false);
    f.Ajouter(G::Shape, "ShpXtrIntZ", 0, zoom).Left(0).Top(450).Width(300).Height(90).BackStyle(1)
        .BorderColor(0x404040).Visible(false);
    f.Ajouter(G::Label, "LbltxtXtrZ", 0, zoom).Top(600).Width(1000).Height(3900).BackStyle(0).Visible(false);
    f.Ajouter(G::Image, "Imgbulle", 0, zoom).Top(120).Visible(false);
    f.Ajouter(G::Image, "ImgBulleInt", 0, zoom).Top(300).Height(HautZoom - 300).Stretch(true).Visible(false);
    f.Ajouter(G::Label, "LblXtrZ", 0, zoom).Left(0).Top(HautZoom - 240).Width(300).Height(180).BackStyle(1)
        .BackColor(0xC0C0C0).Visible(false);
    f.Ajouter(G::Label, "LbltitreXtrZ", 0, zoom).Top(180).Width(1000).Height(240).BackStyle(0).FontBold(true)
        .Visible(false);
    f.Ajouter(G::Frame, "FraBulleBas").Left(0).Top(HautBulleBas).Width(Largeur).Height(180).BackColor(0xF0F0F0);
    f.Ajouter(G::Image, "ImgBulleBas", 0, "FraBulleBas").Top(0).Visible(false);
    f.Ajouter(G::PictureBox, "Pict_tpsZ").Left(0).Top(HautRegleZoom).Width(Largeur).Height(600)
        .BackColor(0xF8F8F8).AutoRedraw(true).FontSize(7);
}

// The nine pieces the bubbles are built from, by row: top, middle, bottom.
void PiecesDeBulle(FenetreHote& f)
{
    const char* noms[3][3] = {{"HG", "CH", "HDimg"}, {"CG", "C", "CD"}, {"BG", "CB", "BD"}};
    for (int ligne = 0; ligne < 3; ++ligne)
        for (int colonne = 0; colonne < 3; ++colonne)
            f.Ajouter(G::Image, noms[ligne][colonne]).Picture(PieceBulle(colonne, ligne)).Visible(false);
}

}  // namespace

void ConcevoirFrmEcoute(FenetreHote& f)
{
    f.DefinirTaille(Largeur, HautRegleZoom + 600 + 60);
    f.DefinirBackColor(0xF0F0F0);
    Lecture(f);
    VueEnsemble(f);
    Zoom(f);
    PiecesDeBulle(f);
}

}  // namespace pavelin
