// The data window: the data table drawn on PictBase, seen through the viewport Frm_fond_Data,
// with its scroll bar (one-element control arrays).

#include "host/conception/conceptions.h"
#include "host/fenetre_hote.h"

namespace pavelin {

void ConcevoirFrmData(FenetreHote& f)
{
    using G = GenreControle;
    f.DefinirTaille(15360, 8760);
    f.DefinirBackColor(0x1E1E1E);
    f.Ajouter(G::Frame, "Frm_fond_Data").Left(120).Top(120).Width(14700).Height(8400).BackColor(0x1E1E1E);
    f.Ajouter(G::PictureBox, "PictBase", -1, "Frm_fond_Data").Left(0).Top(0).Width(14700).Height(8400)
        .BackColor(0x1E1E1E).ForeColor(0xC0C0C0);
    // Headers and cells are in the font FrmTAP's LblTestLong measures them with; headers stand out by
    // their colour and their box.
    f.Ajouter(G::Label, "lblvarD", 0, "PictBase").Left(0).Top(70).Width(1200).Height(285).BackStyle(0)
        .ForeColor(0xFFFFFF).Visible(false);
    f.Ajouter(G::Label, "lblmodD", 0, "PictBase").Left(0).Top(0).Width(99).Height(240).BackStyle(0)
        .ForeColor(0xC0C0C0).Visible(false);
    f.Ajouter(G::Shape, "ShpScroll", 0).Left(14880).Top(120).Width(180).Height(2000).BackStyle(1)
        .BackColor(0x606060).BorderColor(0x808080).Visible(false);
    f.Ajouter(G::Line, "LigneScroll", 0).X1(14970).X2(14970).Y1(120).Y2(8520).BorderColor(0x606060)
        .Visible(false);
    f.Ajouter(G::Label, "LblScroll", 0).Left(14880).Top(120).Width(180).Height(8400).BackStyle(0)
        .Visible(false);
}

}  // namespace pavelin
