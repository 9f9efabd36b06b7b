// The main window: corpus title, theme legend, interview panel with its time scale, highlight
// frame and scroll bar. Templates (element 0) are hidden; every length in twips.

#include "host/conception/conceptions.h"
#include "host/conception/images_conception.h"
#include "host/fenetre_hote.h"

namespace pavelin {

namespace {

using G = GenreControle;

void TitreEtCompteurs(FenetreHote& f)
{
    f.Ajouter(G::Label, "lblCaption", 0).Left(120).Top(40).Width(900).Height(285).BackStyle(0).FontBold(true)
        .Caption("Orvik");
    f.Ajouter(G::Label, "lblCaption", 1).Left(1080).Top(40).Width(13800).Height(285).BackStyle(0);
    f.Ajouter(G::Label, "etq", 0).Left(120).Top(360).Width(3000).Height(240).BackStyle(0).FontBold(true)
        .Caption("Thématiques");
    f.Ajouter(G::Label, "etq", 1).Left(3480).Top(360).Width(6000).Height(240).BackStyle(0).FontBold(true)
        .Caption("Entretiens");
}

// Rows of theme i: a colour block, a picture beside it at its bottom, the name on the theme's colour.
// The block and the name are brought in front of the picture: they must not cover it.
void LegendeThemes(FenetreHote& f)
{
    f.Ajouter(G::Frame, "Frm_thm").Left(120).Top(840).Width(3000).Height(8000).BackColor(0xF0F0F0);
    f.Ajouter(G::Image, "ImgCoul", 0, "Frm_thm").Left(330).Top(0).Width(240).Height(240).Stretch(true)
        .Picture(ImageTheme()).Visible(false);
    f.Ajouter(G::Shape, "ShpCoul", 0, "Frm_thm").Left(0).Top(0).Width(300).Height(495).BackStyle(1)
        .BorderColor(0x636363).Visible(false);
    f.Ajouter(G::Label, "LblCoul", 0, "Frm_thm").Left(600).Top(30).Width(2370).Height(285).BackStyle(1)
        .Visible(false);
}

// One row per interview: number, on/off switch, file name, the waveform picture with a frame over it and
// the play button; the extract bars and their labels lie over the picture. The name stands beside the
// picture: the bars would cover it, and the highlight sends it behind.
void PanneauEntretiens(FenetreHote& f)
{
    f.Ajouter(G::Frame, "Frm_fond_entretiens").Left(3480).Top(840).Width(11400).Height(8000).BackColor(0xF0F0F0);
    f.Ajouter(G::Frame, "Frm_entretiens", -1, "Frm_fond_entretiens").Left(0).Top(0).Width(11400).Height(8000)
        .BackColor(0xF0F0F0);
    const QString panneau = QStringLiteral("Frm_entretiens");
    f.Ajouter(G::Line, "LigneTps", 0, panneau).X1(2460).X2(2460).Y1(0).Y2(33500).BorderColor(0xB0B0B0)
        .Visible(false);
    // The number comes on the caption's second line: a small font keeps it inside the lowest rows.
    f.Ajouter(G::Label, "lblpiste", 0, panneau).Left(0).Top(365).Width(330).Height(375).BackStyle(0)
        .ForeColor(0x636363).FontSize(7).Visible(false);
    f.Ajouter(G::Image, "ImgOnOff", 0, panneau).Left(330).Top(240).Picture(ImageInterrupteur(true)).Visible(false);
    f.Ajouter(G::Image, "ImgEnt", 0, panneau).Left(2460).Top(240).Width(8220).Height(380).Stretch(true)
        .Picture(ImageOndeVide()).Visible(false);
    f.Ajouter(G::Shape, "ShpFich", 0, panneau).Left(2460).Top(240).Width(8220).Height(380).BackStyle(0)
        .BackColor(0xFFFFFF).BorderColor(0x808080).Visible(false);
    f.Ajouter(G::Label, "lblfich", 0, panneau).Left(630).Top(240).Width(1710).Height(380).BackStyle(0)
        .BackColor(0xFFE8C8).Visible(false);
    f.Ajouter(G::Image, "ImgPlay", 0, panneau).Left(10740).Top(306).Picture(ImageLecture()).Visible(false);
    f.Ajouter(G::Shape, "ShpThm", 0, panneau).Left(2460).Top(250).Width(300).Height(360).BackStyle(1)
        .BackColor(0xFFFFFF).BorderColor(0x404040).Visible(false);
    f.Ajouter(G::Label, "Lblthm", 0, panneau).Left(2460).Top(250).Width(300).Height(360).BackStyle(0)
        .Visible(false);
    // Each piece takes its picture's size; the edges (1, 3, 5, 7) are then stretched along the picture.
    for (int piece = 0; piece < 8; ++piece)
        f.Ajouter(G::Image, "ImgSurlig", piece, panneau).Picture(PieceSurlignage(piece)).Stretch(piece % 2 == 1)
            .Visible(false);
}

// The scale's labels start above the pictures' left edge; the scroll bar's track lies behind its thumb.
void EchelleEtDefilement(FenetreHote& f)
{
    f.Ajouter(G::PictureBox, "PictTps").Left(5940).Top(600).Width(8820).Height(240).BackColor(0xF0F0F0)
        .FontSize(7);
    f.Ajouter(G::Line, "LigneScroll").X1(15030).X2(15030).Y1(840).Y2(8840).BorderColor(0xC0C0C0).Visible(false);
    f.Ajouter(G::Shape, "ShpScroll").Left(14940).Top(840).Width(180).Height(2000).BackStyle(1)
        .BackColor(0xA0A0A0).BorderColor(0x808080).Visible(false);
    f.Ajouter(G::Label, "LblScroll").Left(14940).Top(840).Width(180).Height(8000).BackStyle(0).Visible(false);
    f.Ajouter(G::ProgressBar, "ProgressBar1").Left(3480).Top(8940).Width(11400).Height(240).Visible(false);
}

}  // namespace

void ConcevoirFrmPrincipal(FenetreHote& f)
{
    f.DefinirTaille(15360, 9360);
    f.DefinirBackColor(0xF0F0F0);
    TitreEtCompteurs(f);
    LegendeThemes(f);
    PanneauEntretiens(f);
    EchelleEtDefilement(f);
    f.Ajouter(G::Image, "ImgOn").Left(14400).Top(360).Picture(ImageInterrupteur(true)).Visible(false);
    f.Ajouter(G::Image, "ImgOff").Left(14700).Top(360).Picture(ImageInterrupteur(false)).Visible(false);
    f.Ajouter(G::CommonDialog, "CmDlg");
}

}  // namespace pavelin
