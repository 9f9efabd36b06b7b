#pragma once

#include "host/genre_controle.h"
#include "host/images.h"
#include "host/zone_dessin.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace pavelin {

class FenetreHote;
struct ElementHote;
struct ProprietesRares;
struct GroupeHote;

// A control of a host window, or one element of a control array, addressed by name (and index).
// It is a handle: a call finds the control again once anything was unloaded since the handle's last
// call, so a handle kept across an unload of its element throws HostError (the element no longer
// exists), and one kept across an unload of its window reaches the window created anew.
//
// Properties come in pairs: X() reads, X(value) writes and returns the handle, so writes chain in
// the order they are written: c.Top(y).Height(h).Visible(true); a value read in a later argument
// sees the earlier writes of the chain. Lengths are in twips (15 to a pixel), colours BGR. A property
// the control's kind does not have, a place, size, line end or progress value that is not a finite
// number, a negative Width or Height, a progress maximum not above its minimum, throw HostError.
class ControleHote {
public:
    ControleHote(FenetreHote& fenetre, const QString& nom, int index = -1)
        : m_fenetre(&fenetre), m_nom(nom), m_index(index) {}
    // A handle on an element just found (its number in the window).
    ControleHote(FenetreHote& fenetre, const QString& nom, int index, std::uint32_t element);

    GenreControle Genre() const;
    const QString& Nom() const { return m_nom; }
    int Index() const { return m_index; }   // -1 for a single control
    FenetreHote& Fenetre() const { return *m_fenetre; }

    // Place and size (not on lines).
    double Left() const;
    ControleHote& Left(double valeur);
    double Top() const;
    ControleHote& Top(double valeur);
    double Width() const;
    ControleHote& Width(double valeur);
    double Height() const;
    ControleHote& Height(double valeur);

    bool Visible() const;
    ControleHote& Visible(bool valeur);

    // Labels and frames. Setting it on a label whose AutoSize is on sizes the label to the text.
    QString Caption() const;
    ControleHote& Caption(const QString& valeur);

    // Text; a number written becomes its decimal text (the locale's decimal separator).
    QString Tag() const;
    ControleHote& Tag(const QString& valeur);
    ControleHote& Tag(double nombre);

    QString ToolTipText() const;
    ControleHote& ToolTipText(const QString& valeur);
    ControleHote& ToolTipText(double nombre);   // its decimal text, as Tag

    Couleur BackColor() const;
    ControleHote& BackColor(Couleur valeur);   // on a picture box, also clears the drawing
    Couleur ForeColor() const;
    ControleHote& ForeColor(Couleur valeur);
    Couleur BorderColor() const;
    ControleHote& BorderColor(Couleur valeur);
    int BackStyle() const;                       // 0 transparent, 1 opaque
    ControleHote& BackStyle(int valeur);
    int DrawMode() const;                        // 13 copy, 15 merge (OR)
    ControleHote& DrawMode(int valeur);

    // Lines only.
    double X1() const;
    ControleHote& X1(double valeur);
    double X2() const;
    ControleHote& X2(double valeur);
    double Y1() const;
    ControleHote& Y1(double valeur);
    double Y2() const;
    ControleHote& Y2(double valeur);

    // Images and picture boxes. An image whose Stretch is false takes its picture's size; a
    // picture box shows its picture at the top-left corner, drawing erased. A picture opened from a file
    // (OuvrirPicture) is decoded when it is drawn or read.
    QImage Picture() const;
    ControleHote& Picture(const ImageHote& valeur);
    bool Stretch() const;
    ControleHote& Stretch(bool valeur);
    QImage MouseIcon() const;
    ControleHote& MouseIcon(const QImage& valeur);

    double FontSize() const;                     // points
    ControleHote& FontSize(double valeur);

    // Design properties: a label that sizes itself to its caption; the font's face and weight.
    bool AutoSize() const;
    ControleHote& AutoSize(bool valeur);
    QString FontName() const;
    ControleHote& FontName(const QString& valeur);
    bool FontBold() const;
    ControleHote& FontBold(bool valeur);
    int BorderStyle() const;                     // 0 none, 1 single line
    ControleHote& BorderStyle(int valeur);

    // Brings the control to the front of its container (0) or sends it to the back (1).
    ControleHote& ZOrder(int position = 0);

    // Picture boxes, of any size. What was drawn since the drawing was last erased (Cls, a new BackColor or
    // Picture) is logged, the Cls first, and made into pixels (15 twips to a pixel) only when asked for.
    // A coordinate that is NaN draws nothing; the drawing position still takes it. Picture boxes are borderless: ScaleWidth and ScaleHeight equal Width and Height.
    // Nothing ever repaints the model, so a drawing stays whatever AutoRedraw says; AutoRedraw is
    // kept as written.
    bool AutoRedraw() const;
    ControleHote& AutoRedraw(bool valeur);
    double ScaleWidth() const;
    double ScaleHeight() const;
    // The picture with what is drawn over it, the whole box: refused past ZoneDessin::OctetsMax.
    QImage Image() const;
    double CurrentX() const;
    double CurrentY() const;
    const std::vector<OperationDessin>& Journal() const;
    // Clears the drawing (the Picture stays) and puts the drawing position at (0, 0).
    ControleHote& Cls();
    // A segment, a box outline (Boite) or a filled box (BoitePleine) in the given colour, or in
    // ForeColor; the drawing position moves to (x2, y2).
    ControleHote& Line(double x1, double y1, double x2, double y2);
    ControleHote& Line(double x1, double y1, double x2, double y2, Couleur couleur,
                       OperationDessin::Type forme = OperationDessin::Segment);
    // Sets one point, in ForeColor unless a colour is given, and moves the drawing position there.
    ControleHote& PSet(double x, double y);
    ControleHote& PSet(double x, double y, Couleur couleur);
    // Writes one item at the drawing position in ForeColor and FontSize, then goes to the next line.
    // A number is written with a blank before it (the place of its sign) and a blank after it.
    ControleHote& Print(const QString& texte);
    ControleHote& Print(double nombre);

    // Text boxes (and picture boxes): refused while the control or its window is not shown.
    ControleHote& SetFocus();

    // Progress bars: Min is 0; a Max not above Min, a Value outside Min..Max, are refused.
    double Min() const;
    double Max() const;
    ControleHote& Max(double valeur);
    double Value() const;
    ControleHote& Value(double valeur);

    // Common dialogs; ShowOpen goes through Dialogues and leaves FileName empty when cancelled.
    QString DialogTitle() const;
    ControleHote& DialogTitle(const QString& valeur);
    QString FileName() const;
    ControleHote& FileName(const QString& valeur);
    QString Filter() const;
    ControleHote& Filter(const QString& valeur);
    QString DefaultExt() const;
    ControleHote& DefaultExt(const QString& valeur);
    ControleHote& ShowOpen();

    // Players, through Lecteur: Url, Controls.Play / Controls.Stop, PlayState (9 transitioning,
    // 10 ready), currentMedia.Duration in seconds.
    QString Url() const;
    ControleHote& Url(const QString& valeur);
    ControleHote& Play();
    ControleHote& Stop();
    int PlayState() const;
    double Duration() const;
    // Waits while the sound loads, the user interface running its events meanwhile (Lecteur::
    // AttendreChargement); the model is busy during the wait. Gives the play state then.
    int AttendreChargement();

private:
    ElementHote& Trouve() const;
    ElementHote& Retrouver() const;
    ElementHote& Element(const char* membre, unsigned genres) const;
    [[noreturn]] void Refuser(const char* membre, const QString& raison) const;
    [[noreturn]] void RefuserGenre(const char* membre, GenreControle genre) const;
    double Place(double valeur, const char* membre) const;
    double Longueur(double valeur, const char* membre) const;
    ControleHote& Dimension(double ElementHote::*dimension, double valeur, const char* membre, unsigned genres);
    ZoneDessin& Dessin() const;   // after Element: the picture box's drawing
    ProprietesRares& RaresAEcrire(ElementHote& e, const char* membre);
    void AjusterTaille(ElementHote& e);
    // A number's decimal text among the window's shared texts, one more holder counted.
    std::uint32_t PrendreNombre(double nombre) const;
    // Gives e the shared text `texte` (a holder of it already counted) as its Tag, letting its old one go.
    ControleHote& PoserTag(ElementHote& e, std::uint32_t texte);

    FenetreHote* m_fenetre;
    QString m_nom;
    int m_index;
    // The element last found, good while the window's elements stay as they were (no unload since).
    mutable ElementHote* m_element = nullptr;
    mutable std::uint32_t m_numero = 0;
    mutable std::uint64_t m_version = 0;
};

// A control array: element 0 is the design template, never unloaded; indices may have gaps.
class TableauControles {
public:
    TableauControles(FenetreHote& fenetre, const QString& nom) : m_fenetre(&fenetre), m_nom(nom) {}
    TableauControles(FenetreHote& fenetre, const QString& nom, GroupeHote& groupe);

    int Count() const;                       // the number of loaded elements
    std::vector<int> Indices() const;        // ascending
    int DernierIndice() const;               // the highest loaded index; 0 when only the template is
    bool Existe(int index) const;
    ControleHote operator()(int index) const;   // throws HostError when the element is missing
    // Loads element index as a copy of every property of element 0, hidden. It goes in front of the
    // frontmost element of its own array, so arrays stack as their templates do in the design: a bar
    // loaded after its label stays behind the label. Refused when the index is taken or negative.
    ControleHote Load(int index) const;
    // Refused for element 0 and for a missing element.
    void Unload(int index) const;
    // Unloads every element but the template, whatever gaps an interrupted build left.
    void DechargerSaufModele() const;

private:
    GroupeHote& Groupe() const;

    FenetreHote* m_fenetre;
    QString m_nom;
    // The array last found, good while nothing was unloaded since (see ControleHote).
    mutable GroupeHote* m_groupe = nullptr;
    mutable std::uint64_t m_version = 0;
};

}  // namespace pavelin
