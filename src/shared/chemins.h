#pragma once

#include <QString>

namespace pavelin {

// The name part of a path: the text after its last '/' or '\' (corpora made on Windows use '\').
QString NomDeFichier(const QString& chemin);

}  // namespace pavelin
