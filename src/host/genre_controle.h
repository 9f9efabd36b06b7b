#pragma once

#include <QString>
#include <cstdint>

namespace pavelin {

// Colours are 24-bit values in blue-green-red order (&HBBGGRR), stored as written; drawing uses
// their low 24 bits.
using Couleur = std::int32_t;

// The kinds of control the corpus code meets on the host windows.
enum class GenreControle : std::uint8_t {
    Label,
    Image,
    Shape,
    Line,
    PictureBox,
    Frame,        // a plain container
    TextBox,
    ProgressBar,
    CommonDialog,
    Player,
};

// Windowed kinds lie in front of the graphical ones (labels, images, shapes, lines) of the same
// container, whatever their z-order: the graphical controls are painted on the container's surface.
bool EstFenetre(GenreControle genre);

QString NomGenre(GenreControle genre);

// Window and control names are matched without regard to case.
struct SansCasse {
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

}  // namespace pavelin
