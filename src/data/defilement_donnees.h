#pragma once

#include "host/controle_hote.h"
#include "shared/contexte.h"

namespace pavelin {

// A panel whose content (contenu) is seen through a fixed viewport (fond), with its scroll bar: thumb,
// the label keeping the overflow, rail.
struct PanneauDefilant {
    ControleHote fond, contenu, curseur, etiquette, rail;
};

// Fits a panel's scroll bar to its content, whose lowest element is `derniere`: the overflow (its bottom
// less the viewport's height) goes to Debord. Content that fits goes back to the top at the viewport's
// height and the bar hides; content that overflows takes its full height, the label keeps the overflow in
// its Tag, the thumb takes the share seen and the bar shows. An overflow of exactly 0 changes nothing.
void AjusterDefilement(Contexte& ctx, const ControleHote& derniere, PanneauDefilant panneau);

// The rule on FrmData: the table on PictBase, its last cell the lowest.
void Ajuster_Defilement_Data(Contexte& ctx);

}  // namespace pavelin
