#pragma once

#include <QString>

namespace pavelin {

// A text whose line ends are CR LF or a lone CR (the host's convention), with line feeds in their place,
// for drawing and measuring.
QString AvecSautsDeLigne(QString texte);

}  // namespace pavelin
