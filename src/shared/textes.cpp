#include "shared/textes.h"

namespace pavelin {

QString AvecSautsDeLigne(QString texte)
{
    return texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

}  // namespace pavelin
