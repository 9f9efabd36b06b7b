#pragma once

#include <QImage>

namespace pavelin {

class FenetreHote;

// The whole window as an image, one pixel to 15 twips: its background, then every shown control
// from back to front (windowed controls after the graphical ones of their container), picture
// boxes with their rasters, each container's children clipped to it.
QImage renderWindow(FenetreHote& fenetre);

}  // namespace pavelin
