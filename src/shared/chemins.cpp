#include "shared/chemins.h"

#include <algorithm>

namespace pavelin {

QString NomDeFichier(const QString& chemin)
{
    const qsizetype separateur = std::max(chemin.lastIndexOf(u'/'), chemin.lastIndexOf(u'\\'));
    return chemin.mid(separateur + 1);
}

}  // namespace pavelin
