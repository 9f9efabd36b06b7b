#include "shared/chemins.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

// Catches a name part that ignores one of the two separators.
TEST(NomDeFichier, TextAfterTheLastSlashOrBackslash)
{
    const struct { const char* chemin; const char* nom; } cas[] = {
        {"/home/a/entretien.wav", "entretien.wav"},
        {"C:\\sons\\entretien.wav", "entretien.wav"},
        {"corpus/sons\\e1.wav", "e1.wav"},
        {"corpus\\sons/e1.wav", "e1.wav"},
        {"seul.wav", "seul.wav"},
        {"/dossier/", ""},
        {"", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        EXPECT_EQ(NomDeFichier(QString::fromUtf8(c.chemin)), QString::fromUtf8(c.nom));
    }
}

}  // namespace
}  // namespace pavelin
