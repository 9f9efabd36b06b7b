#include "data/surlignage_entretien.h"

#include "host/modele_hote.h"

#include <algorithm>

namespace pavelin {

namespace {

// How far each piece reaches into the picture.
constexpr double Recouvrement = 80;

// Pieces run clockwise from the top-left corner: their column and row around the picture, 1 being along it.
constexpr int Colonnes[] = {0, 1, 2, 2, 2, 1, 0, 0};
constexpr int Lignes[] = {0, 0, 0, 1, 2, 2, 2, 1};

}  // namespace

void Surligner_Entretien(Contexte& ctx, std::int16_t NumEnt)
{
    FenetreHote& f = ctx.hote.Fenetre(QStringLiteral("FrmPrincipal"));
    const TableauControles noms = f.Controles(QStringLiteral("lblfich"));
    for (const int i : noms.Indices()) {
        if (i >= 1 && i <= ctx.corpus.NbEntretiens)
            noms(i).BackStyle(0);
    }
    const TableauControles images = f.Controles(QStringLiteral("ImgEnt"));
    const bool ligne = NumEnt > 0 && noms.Existe(NumEnt) && images.Existe(NumEnt);
    if (ligne)
        noms(NumEnt).BackStyle(1).ZOrder(1);
    const TableauControles pieces = f.Controles(QStringLiteral("ImgSurlig"));
    for (int i = 0; i < 8; ++i)
        pieces(i).Visible(false);
    if (!ligne)
        return;

    const ControleHote image = images(NumEnt);
    const double Ex = image.Left(), Ey = image.Top(), Ew = image.Width(), Eh = image.Height();
    for (int i = 0; i < 8; ++i) {
        ControleHote piece = pieces(i);
        const double gauche[] = {Ex - piece.Width() + Recouvrement, Ex + Recouvrement, Ex + Ew - Recouvrement};
        const double haut[] = {Ey - piece.Height() + Recouvrement, Ey + Recouvrement, Ey + Eh - Recouvrement};
        piece.Top(haut[Lignes[i]]).Left(gauche[Colonnes[i]]);
        // The edges span the picture; one smaller than the overlap gets none.
        if (Colonnes[i] == 1)
            piece.Width(std::max(0.0, Ew - Recouvrement));
        if (Lignes[i] == 1)
            piece.Height(std::max(0.0, Eh - Recouvrement));
        if (i % 2 == 1)  // the edges go behind
            piece.ZOrder(1);
        piece.Visible(true);
    }

    const TableauControles lignes = f.Controles(QStringLiteral("LigneTps"));
    for (const int i : lignes.Indices()) {
        if (i >= 1)
            lignes(i).ZOrder(1);
    }
}

}  // namespace pavelin
