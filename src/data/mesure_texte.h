#pragma once

#include "shared/contexte.h"

#include <QString>

namespace pavelin {

// The width in twips of a text in the data labels' font, as FrmTAP's LblTestLong measures it: its
// caption becomes the text.
double LargeurTexte(Contexte& ctx, const QString& texte);

}  // namespace pavelin
