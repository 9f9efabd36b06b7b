// The flat count window: the count table on PictTAP, and LblTestLong, the label that measures
// texts (it sizes itself to its caption, in the font of every label of the data tables).

#include "host/conception/conceptions.h"
#include "host/conception/images_conception.h"
#include "host/fenetre_hote.h"

namespace pavelin {

void ConcevoirFrmTAP(FenetreHote& f)
{
    using G = GenreControle;
    f.DefinirTaille(15360, 8760);
    f.DefinirBackColor(0x1E1E1E);
    f.Ajouter(G::PictureBox, "PictTAP").Left(0).Top(0).Width(15360).Height(8760).BackColor(0x1E1E1E)
        .ForeColor(0xFBFBFB);
    const QString table = QStringLiteral("PictTAP");
    // Headers and rows share LblTestLong's font, so that each is as wide as it was measured; headers stand
    // out by their colour. The table never sets a header's width: a header sizes itself to its caption, as
    // LblTestLong does, so that it reads whole on one line, and its column is spaced by that same width.
    // A bar lies behind its label: ShpTAP is declared before lblmod.
    f.Ajouter(G::Label, "lblvar", 0, table).Left(0).Top(10).Width(1200).Height(285).BackStyle(0)
        .ForeColor(0xFFFFFF).AutoSize(true).Visible(false);
    f.Ajouter(G::Shape, "ShpTAP", 0, table).Left(0).Top(0).Width(600).Height(200).BackStyle(1)
        .BackColor(0x8B5A2B).BorderColor(0x8B5A2B).Visible(false);
    f.Ajouter(G::Label, "lblmod", 0, table).Left(0).Top(0).Width(1200).Height(240).BackStyle(0)
        .ForeColor(0xC0C0C0).Visible(false);
    f.Ajouter(G::Image, "ImgOnOffD", 0, table).Left(0).Top(0).Picture(ImageInterrupteur(true)).Visible(false);
    f.Ajouter(G::Label, "LblTestLong").Left(0).Top(0).Height(240).BackStyle(0).AutoSize(true).Visible(false);
}

}  // namespace pavelin
