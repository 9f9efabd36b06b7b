// The theme window: the legend in the container FrmThms. The window measures in pixels, so
// FrmThms' own place and size are in pixels; the rows inside it are in twips. A row's picture stands between
// its colour block and its name, which are brought in front of it.

#include "host/conception/conceptions.h"
#include "host/conception/images_conception.h"
#include "host/fenetre_hote.h"

namespace pavelin {

void ConcevoirFrmCadreThms(FenetreHote& f)
{
    using G = GenreControle;
    f.DefinirTaille(3000, 6180);
    f.DefinirBackColor(0xF0F0F0);
    f.DefinirEchellePixels(true);
    f.Ajouter(G::Frame, "FrmThms").Left(4).Top(4).Width(192).Height(400).BackColor(0xF0F0F0);
    f.Ajouter(G::Image, "ImgCoul", 0, "FrmThms").Left(330).Top(0).Width(240).Height(240).Stretch(true)
        .Picture(ImageTheme()).Visible(false);
    f.Ajouter(G::Shape, "ShpCoul", 0, "FrmThms").Left(0).Top(0).Width(300).Height(495).BackStyle(1)
        .BorderColor(0x636363).Visible(false);
    f.Ajouter(G::Label, "LblCoul", 0, "FrmThms").Left(600).Top(30).Width(2220).Height(285).BackStyle(1)
        .Visible(false);
}

}  // namespace pavelin
