// The theme list window: one row per theme in a list 7,815 twips high (the first theme's row
// lies above its top edge), with a closing mark whose pointer the rows' crosses borrow. A row's picture stands
// between its colour block and its name, which are brought in front of it.

#include "host/conception/conceptions.h"
#include "host/conception/images_conception.h"
#include "host/fenetre_hote.h"

namespace pavelin {

void ConcevoirFrmListeThm(FenetreHote& f)
{
    using G = GenreControle;
    f.DefinirTaille(4800, 8280);
    f.DefinirBackColor(0xF0F0F0);
    f.Ajouter(G::Label, "lbl_fermer", 0).Left(4440).Top(30).Width(300).Height(240).BackStyle(0).FontBold(true)
        .Caption("X").MouseIcon(CurseurMain());
    f.Ajouter(G::Frame, "CadreListe").Left(0).Top(360).Width(4800).Height(7815).BackColor(0xFFFFFF);
    const QString liste = QStringLiteral("CadreListe");
    f.Ajouter(G::Shape, "ShpThm", 0, liste).Left(3840).Top(0).Width(90).Height(495).BackStyle(1)
        .BackColor(0xFFFFFF).BorderColor(0xE0E0E0).Visible(false);
    f.Ajouter(G::Shape, "ShpCoul2", 0, liste).Left(0).Top(0).Width(300).Height(495).BackStyle(1)
        .BorderColor(0x636363).Visible(false);
    f.Ajouter(G::Image, "ImgCoul", 0, liste).Left(330).Top(0).Width(240).Height(240).Stretch(true)
        .Picture(ImageTheme()).Visible(false);
    f.Ajouter(G::Label, "LblCoul", 0, liste).Left(600).Top(30).Width(3210).Height(285).BackStyle(1)
        .Visible(false);
    f.Ajouter(G::Image, "Img3pts", 0, liste).Left(3960).Top(0).Picture(ImageTroisPoints()).Visible(false);
    f.Ajouter(G::Image, "ImgCroix", 0, liste).Left(4320).Top(0).Picture(ImageCroix()).Visible(false);
}

}  // namespace pavelin
