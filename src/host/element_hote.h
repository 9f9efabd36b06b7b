#pragma once

// Inside the host model: the stored state of one control or control array element.

#include "host/genre_controle.h"
#include "host/images.h"
#include "host/zone_dessin.h"

#include <QImage>
#include <QString>
#include <list>
#include <map>
#include <memory>

namespace pavelin {

// Every property the corpus code or a design sets, stored as written.
struct ProprietesControle {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    QString Caption;
    QString Tag;
    QString ToolTipText;
    Couleur BackColor = 0xFFFFFF;
    Couleur ForeColor = 0;
    Couleur BorderColor = 0;
    int BackStyle = 1;
    int BorderStyle = 0;
    int DrawMode = 13;
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    ImageHote Picture;
    QImage MouseIcon;
    bool Stretch = false;
    bool AutoSize = false;
    bool AutoRedraw = false;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 8;
    bool FontBold = false;
    double Min = 0, Max = 100, Value = 0;
    QString DialogTitle, FileName, Filter, DefaultExt;
};

struct GroupeHote;

struct ElementHote {
    GenreControle genre = GenreControle::Label;
    QString nom;              // as the design spells it
    int index = -1;           // -1: a single control, not an array element
    QString conteneur;        // name of the containing control; empty for the window itself
    ProprietesControle p;
    std::unique_ptr<ZoneDessin> dessin;  // picture boxes only
    GroupeHote* groupe = nullptr;                 // the control or array it belongs to
    std::list<ElementHote*>* ordre = nullptr;     // its container's front-to-back list
    std::list<ElementHote*>::iterator placeZ;     // its place there
};

// A single control (one element, index -1), or a control array with its elements by index, element 0
// the design template.
struct GroupeHote {
    bool tableau = false;
    QString nom;
    std::map<int, std::unique_ptr<ElementHote>> elements;
    ElementHote* devant = nullptr;   // the frontmost element, where a loaded element goes in front of
};

}  // namespace pavelin
