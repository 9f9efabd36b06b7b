#pragma once

// Pictures of the host windows' designs, drawn here rather than shipped as files.

#include <QImage>

namespace pavelin {

QImage ImageInterrupteur(bool actif);      // on/off switch of an interview or a modality row
QImage ImageLecture();                     // play button
QImage ImageOndeVide();                    // waveform picture of a row without a cached picture
QImage ImageTheme();                       // picture of a theme legend row
QImage ImageCroix();
QImage ImageTroisPoints();
QImage CurseurMain();                      // the pointer over closing marks
// The highlight frame around the current interview's picture, piece 0 (top-left corner) to 7
// (left edge), clockwise.
QImage PieceSurlignage(int piece);
// The nine pieces of an extract bubble, by column and row 0 to 2 (1, 1 is the centre).
QImage PieceBulle(int colonne, int ligne);

}  // namespace pavelin
