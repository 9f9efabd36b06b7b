/*
 * Tells whether a control kind is windowed and gives each kind its display name.
 */
#include "host/genre_controle.h"

namespace pavelin {

bool EstFenetre(GenreControle genre)
{
    // Only these five kinds count as windowed; Label, Image, Shape, Line and CommonDialog fall to
    // the default and give false.
    switch (genre) {
    case GenreControle::PictureBox:
    case GenreControle::Frame:
    case GenreControle::TextBox:
    case GenreControle::ProgressBar:
    case GenreControle::Player:
        return true;
    default:
        return false;
    }
}

QString NomGenre(GenreControle genre)
{
    switch (genre) {
    case GenreControle::Label: return QStringLiteral("Label");
    case GenreControle::Image: return QStringLiteral("Image");
    case GenreControle::Shape: return QStringLiteral("Shape");
    case GenreControle::Line: return QStringLiteral("Line");
    case GenreControle::PictureBox: return QStringLiteral("PictureBox");
    case GenreControle::Frame: return QStringLiteral("Frame");
    case GenreControle::TextBox: return QStringLiteral("TextBox");
    case GenreControle::ProgressBar: return QStringLiteral("ProgressBar");
    case GenreControle::CommonDialog: return QStringLiteral("CommonDialog");
    case GenreControle::Player: return QStringLiteral("Player");
    }
    // Reached only for a value outside the enumerators, since the switch has no default; it gives
    // the empty name.
    return QString();
}

}  // namespace pavelin
