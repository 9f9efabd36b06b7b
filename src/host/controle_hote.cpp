/*
 * Implements the handles through which code reads and writes the controls of a host window. Each
 * property call finds the element through a cached pointer that is refreshed when the window's
 * version changes. It then checks the element's kind against a compile-time table of the kinds
 * each member accepts. Finally it reads or writes the element's own fields, the rare properties it
 * may share with its template (copied on first write), or window-held texts, drawings and the
 * model's player. Every refusal throws HostError naming the reason, window, element and member;
 * TableauControles caches its group the same way.
 */
#include "host/controle_hote.h"

#include "host/element_hote.h"
#include "host/fenetre_hote.h"
#include "host/host_error.h"
#include "host/modele_hote.h"
#include "platform/dialogues.h"
#include "platform/lecteur.h"
#include "shared/textes.h"

#include <QLocale>
#include <QScopeGuard>
#include <cmath>
#include <string_view>

namespace pavelin {

namespace {

// One bit per kind, so each kind's enumerator value must stay below the bit width of unsigned.
constexpr unsigned Bit(GenreControle g) { return 1u << static_cast<unsigned>(g); }

constexpr unsigned L = Bit(GenreControle::Label), I = Bit(GenreControle::Image), S = Bit(GenreControle::Shape),
                   Ln = Bit(GenreControle::Line), P = Bit(GenreControle::PictureBox), F = Bit(GenreControle::Frame),
                   T = Bit(GenreControle::TextBox), PB = Bit(GenreControle::ProgressBar),
                   D = Bit(GenreControle::CommonDialog), M = Bit(GenreControle::Player);
// Every kind; the masks below remove kinds, such as the common dialog, which has no place, size or
// visibility.
constexpr unsigned Tous = L | I | S | Ln | P | F | T | PB | D | M;
// The kinds with a position and size: all but Line and CommonDialog.
constexpr unsigned Places = L | I | S | P | F | T | PB | M;
constexpr unsigned Polices = L | P | F | T;

// One row of the member table: a member name and the mask of kinds that accept it.
struct GenresDuMembre {
    std::string_view membre;
    unsigned genres;
};

// Which kinds have each property or method; any other kind is refused.
constexpr GenresDuMembre Genres[] = {
        {"Left", Places}, {"Top", Places}, {"Width", Places}, {"Height", Places},
        {"Visible", Tous & ~D}, {"Caption", L | F}, {"Tag", Tous},
        {"ToolTipText", L | I | P | F | T | PB | M},
        {"BackColor", L | S | P | F | T}, {"ForeColor", Polices}, {"BorderColor", S | Ln},
        {"BackStyle", L | S}, {"BorderStyle", Tous & ~(D | M)}, {"DrawMode", S | Ln | P},
        {"X1", Ln}, {"X2", Ln}, {"Y1", Ln}, {"Y2", Ln},
        {"Picture", I | P}, {"Stretch", I}, {"MouseIcon", L | I | P | F | T | PB},
        {"FontSize", Polices}, {"FontName", Polices}, {"FontBold", Polices}, {"AutoSize", L},
        {"ZOrder", Tous & ~D},
        {"AutoRedraw", P}, {"ScaleWidth", P}, {"ScaleHeight", P}, {"Image", P}, {"CurrentX", P},
        {"CurrentY", P}, {"Journal", P}, {"Cls", P}, {"Line", P}, {"PSet", P}, {"Print", P},
        {"SetFocus", P | T},
        {"Min", PB}, {"Max", PB}, {"Value", PB},
        {"DialogTitle", D}, {"FileName", D}, {"Filter", D}, {"DefaultExt", D}, {"ShowOpen", D},
        {"Url", M}, {"Play", M}, {"Stop", M}, {"PlayState", M}, {"Duration", M}, {"AttendreChargement", M},
};

// Found while compiling: a corpus drawing calls members hundreds of thousands of times.
consteval unsigned GenresPermis(std::string_view membre)
{
    // A linear search, but consteval runs it while compiling, so each ELEMENT call costs only a
    // constant mask at run time.
    for (const GenresDuMembre& g : Genres)
        if (g.membre == membre)
            return g.genres;
    // A name missing from the table gets 0, so every kind is refused for it.
    return 0;
}

// A number written into text: whole numbers as digits, others with the locale's decimal
// separator.
QString TexteNombre(double nombre)
{
    // Whole numbers become plain digits, e.g. 7.0 gives "7" and -4.0 gives "-4"; the 1e15 bound
    // keeps the cast to qint64 exact.
    if (std::isfinite(nombre) && nombre == std::trunc(nombre) && std::fabs(nombre) < 1e15)
        return QString::number(static_cast<qint64>(nombre));
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fractions, infinities and NaN go through the locale with up to 15 significant digits and no
    // grouping, e.g. 2.5 gives "2,5" under a French locale.
    return locale.toString(nombre, 'g', 15);
}

}  // namespace

// Where a property is kept: among the element's own values (COURANTE), or among those it shares with
// its template until it writes one (RARE, and PARTICULIERE for those of a few kinds of control).
#define LU_COURANTE(e, Nom) (e).Nom
#define ECRIT_COURANTE(e, Nom) (e).Nom
// Rare properties are read through the window, which resolves the element's index in the shared
// table.
#define LU_RARE(e, Nom) m_fenetre->Rares(e).Nom
// Writing goes through RaresAEcrire, which gives the element its own copy first; #Nom names the
// member in a refusal.
#define ECRIT_RARE(e, Nom) RaresAEcrire(e, #Nom).Nom
// The particular properties hang off the rare ones through the pointer p.
#define LU_PARTICULIERE(e, Nom) m_fenetre->Rares(e).p->Nom
#define ECRIT_PARTICULIERE(e, Nom) RaresAEcrire(e, #Nom).Particulieres().Nom

// A property stored as written, its name the same in the code and in refusals.
#define PROPRIETE(Type, Nom, Genre) \
    Type ControleHote::Nom() const { return LU_##Genre(ELEMENT(#Nom), Nom); } \
    ControleHote& ControleHote::Nom(Type v) { ECRIT_##Genre(ELEMENT(#Nom), Nom) = v; return *this; }
// As PROPRIETE, but the written text is taken by const reference.
#define PROPRIETE_TEXTE(Nom, Genre) \
    QString ControleHote::Nom() const { return LU_##Genre(ELEMENT(#Nom), Nom); } \
    ControleHote& ControleHote::Nom(const QString& v) { ECRIT_##Genre(ELEMENT(#Nom), Nom) = v; return *this; }

// ---- lookup and refusals -------------------------------------------------------------------

// The element, refused unless its kind has the member.
#define ELEMENT(membre) Element(membre, GenresPermis(membre))


// The element number is resolved to a pointer at once and stamped with the window's current
// version, so the first call skips the lookup.
ControleHote::ControleHote(FenetreHote& fenetre, const QString& nom, int index, NumeroElement element)
    : m_fenetre(&fenetre), m_nom(nom), m_index(index), m_element(&fenetre.De(element)), m_numero(element),
      m_version(fenetre.Version())
{
}

// Trouve and Element are inline: every property read or written goes through them, millions of times in
// the opening of a large corpus; the lookup and the refusal stay out of line.
inline ElementHote& ControleHote::Trouve() const
{
    // The fast path: the cached pointer holds while the window's version is unchanged; the short
    // constructor leaves it null, so its first call always looks up.
    if (m_element && m_version == m_fenetre->Version()) [[likely]]
        return *m_element;
    return Retrouver();
}

ElementHote& ControleHote::Retrouver() const
{
    // All three cached values are refreshed together, so the next Trouve takes the fast path until
    // the version moves again.
    m_numero = m_fenetre->Element(m_nom, m_index);
    m_element = &m_fenetre->De(m_numero);
    m_version = m_fenetre->Version();
    return *m_element;
}

inline ElementHote& ControleHote::Element(const char* membre, unsigned genres) const
{
    ElementHote& e = Trouve();
    // Refusing throws, so an element is returned only when its kind's bit is set in the mask.
    if (!(genres & Bit(e.genre))) [[unlikely]]
        RefuserGenre(membre, e.genre);
    return e;
}

// The rare properties to write: its own copy first, when it shares them.
ProprietesRares& ControleHote::RaresAEcrire(ElementHote& e, const char* membre)
{
    // Fullness is checked before anything changes, so a refused write leaves e.rares as it was.
    RaresPartagees& rares = m_fenetre->TableRares();
    if (rares.Pleine(e.rares))
        Refuser(membre, QStringLiteral("Mémoire insuffisante"));
    // Propres gives e an index of its own, copying the shared values when needed. The returned
    // reference points into the table, so it should be used before anything else writes the table.
    e.rares = rares.Propres(e.rares);
    return rares.AEcrire(e.rares);
}

void ControleHote::RefuserGenre(const char* membre, GenreControle genre) const
{
    Refuser(membre, QStringLiteral("Propriété ou méthode non gérée par cet objet (%1)").arg(NomGenre(genre)));
}

void ControleHote::Refuser(const char* membre, const QString& raison) const
{
    // The element is written "nom" or "nom(index)", e.g. window Fen, array Barre, index 3, member
    // Max gives "raison : Fen.Barre(3).Max".
    const QString element = m_index < 0 ? m_nom : QStringLiteral("%1(%2)").arg(m_nom).arg(m_index);
    throw HostError(QStringLiteral("%1 : %2.%3.%4").arg(raison, m_fenetre->Nom(), element, QLatin1String(membre)));
}

double ControleHote::Place(double valeur, const char* membre) const
{
    // Refuses NaN and both infinities; any other value, negative included, passes unchanged.
    if (!std::isfinite(valeur))
        Refuser(membre, QStringLiteral("Valeur de propriété non valide (%1)").arg(TexteNombre(valeur)));
    return valeur;
}

double ControleHote::Longueur(double valeur, const char* membre) const
{
    // The negated test catches NaN as well as negatives: -1 is refused, 0 passes, and +inf is left
    // to Place.
    if (!(valeur >= 0))  // NaN too
        Refuser(membre, QStringLiteral("Valeur de propriété non valide (%1)").arg(TexteNombre(valeur)));
    return Place(valeur, membre);
}

GenreControle ControleHote::Genre() const { return Trouve().genre; }

// ---- place and size ------------------------------------------------------------------------

// A place or line end: any finite number of twips.
#define PROPRIETE_PLACE(Nom, Genre) \
    double ControleHote::Nom() const { return LU_##Genre(ELEMENT(#Nom), Nom); } \
    ControleHote& ControleHote::Nom(double v) { ECRIT_##Genre(ELEMENT(#Nom), Nom) = Place(v, #Nom); return *this; }

// Left and Top are stored directly in the element, checked only for being finite.
PROPRIETE_PLACE(Left, COURANTE)
PROPRIETE_PLACE(Top, COURANTE)
double ControleHote::Width() const { return ELEMENT("Width").Width; }
double ControleHote::Height() const { return ELEMENT("Height").Height; }

ControleHote& ControleHote::Width(double v)
{
    // Width and Height share Dimension through a pointer to the member; the mask is still computed
    // while compiling.
    return Dimension(&ElementHote::Width, v, "Width", GenresPermis("Width"));
}

ControleHote& ControleHote::Height(double v)
{
    return Dimension(&ElementHote::Height, v, "Height", GenresPermis("Height"));
}

// A picture box's surface follows its size.
ControleHote& ControleHote::Dimension(double ElementHote::*dimension, double v, const char* membre, unsigned genres)
{
    // The size is stored before the picture box's surface is resized, so Redimensionner reads the
    // new Width and Height.
    ElementHote& e = Element(membre, genres);
    e.*dimension = Longueur(v, membre);
    if (e.genre == GenreControle::PictureBox)
        Dessin().Redimensionner(e.Width, e.Height);
    return *this;
}

// Uses m_numero, which is current only after Trouve ran, hence the rule of calling it after
// Element.
ZoneDessin& ControleHote::Dessin() const { return m_fenetre->Dessin(m_numero); }

bool ControleHote::Visible() const { return ELEMENT("Visible").Visible; }
ControleHote& ControleHote::Visible(bool v)
{
    ELEMENT("Visible").Visible = v;
    return *this;
}

// ---- texts ---------------------------------------------------------------------------------

QString ControleHote::Caption() const
{
    // Called only for the kind check and to refresh m_numero; the caption lives in the window's
    // per-element texts, not in the element.
    ELEMENT("Caption");
    return m_fenetre->Texte(m_fenetre->TextesDe(m_numero).Caption);
}

ControleHote& ControleHote::Caption(const QString& v)
{
    ElementHote& e = ELEMENT("Caption");
    // The new caption is stored before AjusterTaille, which measures the stored text.
    m_fenetre->DefinirTexte(m_numero, &TextesElement::Caption, m_fenetre->Textes().Prendre(v));
    AjusterTaille(e);
    return *this;
}

// An AutoSize label takes the width of its widest line and the height of its lines.
void ControleHote::AjusterTaille(ElementHote& e)
{
    const ProprietesRares& rares = m_fenetre->Rares(e);
    // Only elements whose AutoSize is on are resized; otherwise the size stays as written.
    if (!rares.AutoSize)
        return;
    const PoliceControle police{rares.FontName, rares.FontSize, rares.FontBold};
    const ModeleHote& modele = m_fenetre->Modele();
    const QString& caption = m_fenetre->Texte(m_fenetre->TextesDe(m_numero).Caption);
    // Most captions are one line, taken as it is.
    const bool uneLigne = !caption.contains(u'\r') && !caption.contains(u'\n');
    // A caption with a line break is normalised by AvecSautsDeLigne and split on \n. For example,
    // "ab\r\ncde" gives two lines: the width of "cde" and twice the line height. An empty caption
    // counts as one empty line.
    const QStringList lignes = uneLigne ? QStringList{caption} : AvecSautsDeLigne(caption).split(u'\n');
    double largeur = 0;
    for (const QString& ligne : lignes)
        largeur = std::max(largeur, modele.MesurerTexte(ligne, police));
    e.Width = largeur;
    e.Height = modele.HauteurLigne(police) * lignes.size();
}

// Tag holds the number of a shared text, not the text itself.
QString ControleHote::Tag() const { return m_fenetre->Textes().Texte(ELEMENT("Tag").Tag); }

ControleHote& ControleHote::Tag(const QString& v)
{
    ElementHote& e = ELEMENT("Tag");
    return PoserTag(e, m_fenetre->Textes().Prendre(v));
}

ControleHote& ControleHote::Tag(double nombre)
{
    ElementHote& e = ELEMENT("Tag");
    return PoserTag(e, PrendreNombre(nombre));
}

std::uint32_t ControleHote::PrendreNombre(double nombre) const
{
    TextesPartages& textes = m_fenetre->Textes();
    // Whole numbers from 0 to below EntiersRetenus go through PrendreNombre(int), e.g. 7.0. Others
    // such as 7.5 or -1 are stored as their TexteNombre text.
    if (nombre >= 0 && nombre < TextesPartages::EntiersRetenus && nombre == std::trunc(nombre))
        return textes.PrendreNombre(static_cast<int>(nombre));
    return textes.Prendre(TexteNombre(nombre));
}

ControleHote& ControleHote::PoserTag(ElementHote& e, std::uint32_t texte)
{
    // The new text's holder was already counted by the caller, so releasing the old one first
    // cannot free the new one when both are the same text.
    m_fenetre->Textes().Lacher(e.Tag);
    e.Tag = texte;
    return *this;
}

QString ControleHote::ToolTipText() const
{
    // The kind check alone; the text is kept by the window, as Caption is.
    ELEMENT("ToolTipText");
    return m_fenetre->Texte(m_fenetre->TextesDe(m_numero).ToolTipText);
}

ControleHote& ControleHote::ToolTipText(const QString& v)
{
    ELEMENT("ToolTipText");
    m_fenetre->DefinirTexte(m_numero, &TextesElement::ToolTipText, m_fenetre->Textes().Prendre(v));
    return *this;
}

ControleHote& ControleHote::ToolTipText(double nombre)
{
    ELEMENT("ToolTipText");
    m_fenetre->DefinirTexte(m_numero, &TextesElement::ToolTipText, PrendreNombre(nombre));
    return *this;
}

// ---- colours and pens ----------------------------------------------------------------------

Couleur ControleHote::BackColor() const { return ELEMENT("BackColor").BackColor; }

ControleHote& ControleHote::BackColor(Couleur v)
{
    ElementHote& e = ELEMENT("BackColor");
    e.BackColor = v;
    if (e.genre == GenreControle::PictureBox)
        Dessin().Effacer(e.BackColor, m_fenetre->Rares(e).Picture);
    return *this;
}

// ForeColor and BorderColor are rare properties, shared with the template until written.
PROPRIETE(Couleur, ForeColor, RARE)
PROPRIETE(Couleur, BorderColor, RARE)

int ControleHote::BackStyle() const { return ELEMENT("BackStyle").BackStyle; }
ControleHote& ControleHote::BackStyle(int v)
{
    ElementHote& e = ELEMENT("BackStyle");
    // Only 0 and 1 are accepted; anything else is refused before the element changes.
    if (v != 0 && v != 1)
        Refuser("BackStyle", QStringLiteral("Valeur de propriété non valide (%1)").arg(v));
    e.BackStyle = static_cast<std::uint8_t>(v);
    return *this;
}

int ControleHote::DrawMode() const { return ELEMENT("DrawMode").DrawMode; }
ControleHote& ControleHote::DrawMode(int v)
{
    ElementHote& e = ELEMENT("DrawMode");
    // Accepted from 1 to 16 inclusive; the value then fits the element's uint8_t.
    if (v < 1 || v > 16)
        Refuser("DrawMode", QStringLiteral("Valeur de propriété non valide (%1)").arg(v));
    e.DrawMode = static_cast<std::uint8_t>(v);
    return *this;
}

PROPRIETE(int, BorderStyle, RARE)

// ---- lines ---------------------------------------------------------------------------------

PROPRIETE_PLACE(X1, PARTICULIERE)
PROPRIETE_PLACE(X2, PARTICULIERE)
PROPRIETE_PLACE(Y1, PARTICULIERE)
PROPRIETE_PLACE(Y2, PARTICULIERE)

// ---- pictures and fonts --------------------------------------------------------------------

QImage ControleHote::Picture() const { return LU_RARE(ELEMENT("Picture"), Picture).Pixels(); }

ControleHote& ControleHote::Picture(const ImageHote& v)
{
    ElementHote& e = ELEMENT("Picture");
    // The writable rare values are fetched once and reused below, since another RaresAEcrire could
    // move them.
    ProprietesRares& rares = RaresAEcrire(e, "Picture");
    rares.Picture = v;
    if (e.genre == GenreControle::PictureBox)
        Dessin().Effacer(e.BackColor, rares.Picture);
    // A non-stretched Image takes the picture's size, e.g. 20 by 10 pixels gives 300 by 150 twips
    // at 15 a pixel. A null picture leaves the size as it was.
    if (e.genre == GenreControle::Image && !rares.Stretch && !v.isNull()) {
        e.Width = v.Taille().width() * ZoneDessin::TwipsParPixel;
        e.Height = v.Taille().height() * ZoneDessin::TwipsParPixel;
    }
    return *this;
}

bool ControleHote::Stretch() const { return LU_RARE(ELEMENT("Stretch"), Stretch); }

ControleHote& ControleHote::Stretch(bool v)
{
    ElementHote& e = ELEMENT("Stretch");
    ECRIT_RARE(e, Stretch) = v;
    // Turning Stretch off runs Picture again so an Image snaps to its picture's size; turning it
    // on keeps the current size.
    if (!v)
        Picture(ImageHote(m_fenetre->Rares(e).Picture));   // a copy: the table may move as it is written
    return *this;
}

QImage ControleHote::MouseIcon() const { return LU_PARTICULIERE(ELEMENT("MouseIcon"), MouseIcon); }
ControleHote& ControleHote::MouseIcon(const QImage& v)
{
    ECRIT_PARTICULIERE(ELEMENT("MouseIcon"), MouseIcon) = v;
    return *this;
}

double ControleHote::FontSize() const { return LU_RARE(ELEMENT("FontSize"), FontSize); }
ControleHote& ControleHote::FontSize(double v)
{
    ElementHote& e = ELEMENT("FontSize");
    // The negated range test also refuses NaN: 0 is refused and 2048 accepted.
    if (!(v > 0 && v <= 2048))
        Refuser("FontSize", QStringLiteral("Valeur de propriété non valide (%1)").arg(TexteNombre(v)));
    ECRIT_RARE(e, FontSize) = v;
    AjusterTaille(e);
    return *this;
}

bool ControleHote::AutoSize() const { return LU_RARE(ELEMENT("AutoSize"), AutoSize); }
ControleHote& ControleHote::AutoSize(bool v)
{
    ElementHote& e = ELEMENT("AutoSize");
    ECRIT_RARE(e, AutoSize) = v;
    // Turning AutoSize on sizes the label at once; turning it off leaves the last size.
    AjusterTaille(e);
    return *this;
}

// A font property: an AutoSize label measures its caption again.
#define PROPRIETE_POLICE(TypeLu, TypeEcrit, Nom) \
    TypeLu ControleHote::Nom() const { return LU_RARE(ELEMENT(#Nom), Nom); } \
    ControleHote& ControleHote::Nom(TypeEcrit v) \
    { \
        ElementHote& e = ELEMENT(#Nom); \
        ECRIT_RARE(e, Nom) = v; \
        AjusterTaille(e); \
        return *this; \
    }
// FontName and FontBold re-measure an AutoSize label, as FontSize does.
PROPRIETE_POLICE(QString, const QString&, FontName)
PROPRIETE_POLICE(bool, bool, FontBold)

ControleHote& ControleHote::ZOrder(int position)
{
    ELEMENT("ZOrder");
    if (position != 0 && position != 1)
        Refuser("ZOrder", QStringLiteral("Valeur de propriété non valide (%1)").arg(position));
    // Only 0 (front) or 1 (back) reaches the window's Placer.
    m_fenetre->Placer(m_numero, position);
    return *this;
}

// ---- picture boxes -------------------------------------------------------------------------

PROPRIETE(bool, AutoRedraw, RARE)
double ControleHote::ScaleWidth() const { return ELEMENT("ScaleWidth").Width; }
// Borderless picture boxes make the scale sizes equal to Width and Height.
double ControleHote::ScaleHeight() const { return ELEMENT("ScaleHeight").Height; }
// The members of picture boxes alone: their drawing is found once the element's kind is checked.
#define DESSIN(membre) (ELEMENT(membre), Dessin())
QImage ControleHote::Image() const
{
    const ZoneDessin& dessin = DESSIN("Image");
    const QSize taille = dessin.Taille();
    // The full raster is built only when ZoneDessin judges it tenable; otherwise the refusal
    // reports the pixel size.
    if (!dessin.RasterTenable())
        Refuser("Image", QStringLiteral("Image trop grande (%1 x %2 pixels)").arg(taille.width()).arg(taille.height()));
    return dessin.Raster();
}
double ControleHote::CurrentX() const { return DESSIN("CurrentX").CurrentX(); }
double ControleHote::CurrentY() const { return DESSIN("CurrentY").CurrentY(); }
const std::vector<OperationDessin>& ControleHote::Journal() const { return DESSIN("Journal").Journal(); }

// The drawing is erased first, then the Cls is logged, so the log begins with it.
ControleHote& ControleHote::Cls()
{
    ElementHote& e = ELEMENT("Cls");
    ZoneDessin& dessin = Dessin();
    dessin.Effacer(e.BackColor, m_fenetre->Rares(e).Picture);
    dessin.JournaliserCls();
    return *this;
}

ControleHote& ControleHote::Line(double x1, double y1, double x2, double y2)
{
    // The default colour is the element's ForeColor, read with its own kind check.
    return Line(x1, y1, x2, y2, LU_RARE(ELEMENT("Line"), ForeColor));
}

ControleHote& ControleHote::Line(double x1, double y1, double x2, double y2, Couleur couleur,
                                 OperationDessin::Type forme)
{
    ElementHote& e = ELEMENT("Line");
    // Only the three drawing shapes are accepted; any other OperationDessin type is refused.
    if (forme != OperationDessin::Segment && forme != OperationDessin::Boite && forme != OperationDessin::BoitePleine)
        Refuser("Line", QStringLiteral("Appel de procédure non valide"));
    // The element's DrawMode decides how the line combines with what is already drawn.
    Dessin().Ligne(x1, y1, x2, y2, couleur, forme, e.DrawMode);
    return *this;
}

ControleHote& ControleHote::PSet(double x, double y) { return PSet(x, y, LU_RARE(ELEMENT("PSet"), ForeColor)); }

ControleHote& ControleHote::PSet(double x, double y, Couleur couleur)
{
    ElementHote& e = ELEMENT("PSet");
    Dessin().Point(x, y, couleur, e.DrawMode);
    return *this;
}

ControleHote& ControleHote::Print(const QString& texte)
{
    const ProprietesRares& rares = m_fenetre->Rares(ELEMENT("Print"));
    // Print draws with the element's ForeColor and font, read from its rare properties.
    Dessin().Texte(texte, rares.ForeColor, PoliceHote(rares.FontName, rares.FontSize, rares.FontBold));
    return *this;
}

ControleHote& ControleHote::Print(double nombre)
{
    const QString chiffres = TexteNombre(nombre);
    // A negative number keeps its sign in front, others get a blank there, and each ends with a
    // blank, e.g. -3 gives "-3 " and 2.5 gives " 2,5 ".
    return Print((nombre < 0 ? chiffres : QStringLiteral(" ") + chiffres) + QStringLiteral(" "));
}

ControleHote& ControleHote::SetFocus()
{
    ElementHote& e = ELEMENT("SetFocus");
    // Refused when either the element or its window is hidden; a shown one needs nothing more
    // here.
    if (!e.Visible || !m_fenetre->Visible())
        Refuser("SetFocus", QStringLiteral("Appel de procédure ou argument incorrect (contrôle non affiché)"));
    return *this;
}

// ---- progress bars -------------------------------------------------------------------------

double ControleHote::Min() const { return LU_PARTICULIERE(ELEMENT("Min"), Min); }
double ControleHote::Max() const { return LU_PARTICULIERE(ELEMENT("Max"), Max); }
double ControleHote::Value() const { return LU_PARTICULIERE(ELEMENT("Value"), Value); }

// Max reads the current Min before writing, and clamps Value down to the new maximum.
ControleHote& ControleHote::Max(double v)
{
    ElementHote& e = ELEMENT("Max");
    // Called only for its refusal of a non-finite value; the value itself is unchanged.
    Place(v, "Max");
    if (!(v > LU_PARTICULIERE(e, Min)))
        Refuser("Max", QStringLiteral("Valeur de propriété non valide (%1 : le maximum doit dépasser le minimum)")
                           .arg(TexteNombre(v)));
    ProprietesParticulieres& p = RaresAEcrire(e, "Max").Particulieres();
    p.Max = v;
    // Value follows a lowered maximum, e.g. Min 0, Value 80, then Max(50) leaves Value at 50;
    // Max(0) is refused.
    p.Value = std::min(p.Value, v);
    return *this;
}

ControleHote& ControleHote::Value(double v)
{
    ElementHote& e = ELEMENT("Value");
    Place(v, "Value");
    const ProprietesParticulieres& plage = *m_fenetre->Rares(e).p;
    // Both bounds are inclusive; NaN was already refused by Place.
    if (!(v >= plage.Min && v <= plage.Max))
        Refuser("Value", QStringLiteral("Valeur de propriété non valide (%1 hors de %2 à %3)")
                             .arg(TexteNombre(v), TexteNombre(plage.Min), TexteNombre(plage.Max)));
    ECRIT_PARTICULIERE(e, Value) = v;
    return *this;
}

// ---- common dialogs ------------------------------------------------------------------------

PROPRIETE_TEXTE(DialogTitle, PARTICULIERE)
PROPRIETE_TEXTE(FileName, PARTICULIERE)
PROPRIETE_TEXTE(Filter, PARTICULIERE)
PROPRIETE_TEXTE(DefaultExt, PARTICULIERE)

ControleHote& ControleHote::ShowOpen()
{
    ElementHote& e = ELEMENT("ShowOpen");
    // The dialog's settings are read before RaresAEcrire, since that write may move the table that
    // p points into.
    const ProprietesParticulieres& p = *m_fenetre->Rares(e).p;
    const QString choisi = m_fenetre->Modele().dialogues().ShowOpen(p.DialogTitle, p.Filter, p.DefaultExt);
    RaresAEcrire(e, "ShowOpen").Particulieres().FileName = choisi;
    return *this;
}

// ---- players -------------------------------------------------------------------------------

QString ControleHote::Url() const
{
    ELEMENT("Url");
    // The URL is not stored on the element: it goes to the model's Lecteur, reached with no
    // reference to this element.
    return m_fenetre->Modele().lecteur().Url();
}

ControleHote& ControleHote::Url(const QString& v)
{
    ELEMENT("Url");
    m_fenetre->Modele().lecteur().DefinirUrl(v);
    return *this;
}

ControleHote& ControleHote::Play()
{
    ELEMENT("Play");
    m_fenetre->Modele().lecteur().Play();
    return *this;
}

ControleHote& ControleHote::Stop()
{
    ELEMENT("Stop");
    m_fenetre->Modele().lecteur().Stop();
    return *this;
}

int ControleHote::PlayState() const
{
    ELEMENT("PlayState");
    return m_fenetre->Modele().lecteur().PlayState();
}

double ControleHote::Duration() const
{
    ELEMENT("Duration");
    return m_fenetre->Modele().lecteur().Duree();
}

int ControleHote::AttendreChargement()
{
    ELEMENT("AttendreChargement");
    ModeleHote& modele = m_fenetre->Modele();
    // The busy flag is set for the wait, and the scope guard restores its earlier value on return
    // or on an exception.
    const bool avant = modele.Occupe();
    modele.DefinirOccupe(true);
    const auto fin = qScopeGuard([&] { modele.DefinirOccupe(avant); });
    return modele.lecteur().AttendreChargement();
}

// ---- control arrays ------------------------------------------------------------------------

TableauControles::TableauControles(FenetreHote& fenetre, const QString& nom, GroupeHote& groupe)
    : m_fenetre(&fenetre), m_nom(nom), m_groupe(&groupe), m_version(fenetre.Version())
{
}

GroupeHote& TableauControles::Groupe() const
{
    // The same refresh rule as ControleHote::Trouve: the group is found again by name once the
    // window's version moves.
    if (!m_groupe || m_version != m_fenetre->Version()) {
        m_groupe = &m_fenetre->GroupeTableau(m_nom);
        m_version = m_fenetre->Version();
    }
    return *m_groupe;
}

int TableauControles::Count() const { return static_cast<int>(Groupe().elements.size()); }

std::vector<int> TableauControles::Indices() const
{
    const GroupeHote& groupe = Groupe();
    std::vector<int> indices;
    indices.reserve(groupe.elements.size());
    // Indices come in the group's element order, each read from its element's own index.
    for (const NumeroElement n : groupe.elements)
        indices.push_back(m_fenetre->De(n).index);
    return indices;
}

int TableauControles::DernierIndice() const { return m_fenetre->m_reserve.DernierIndice(Groupe()); }

// A number of 0 from NumeroDe means no loaded element with that index.
bool TableauControles::Existe(int index) const { return m_fenetre->m_reserve.NumeroDe(Groupe(), index) != 0; }

ControleHote TableauControles::operator()(int index) const
{
    // The element is resolved by the window, and the handle starts with that number already found.
    return ControleHote(*m_fenetre, m_nom, index, m_fenetre->ElementDuTableau(Groupe(), index));
}

ControleHote TableauControles::Load(int index) const
{
    // The window loads the element into the group, and the handle is built on its new number.
    return ControleHote(*m_fenetre, m_nom, index, m_fenetre->ChargerElement(Groupe(), index));
}

// The window carries out the unload, along with the refusals the class comment lists.
void TableauControles::Unload(int index) const { m_fenetre->DechargerElement(Groupe(), index); }

void TableauControles::DechargerSaufModele() const { m_fenetre->DechargerSaufModele(Groupe()); }

}  // namespace pavelin
