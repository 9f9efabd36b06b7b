// Draws every picture of the converter window and writes them as PNG files into resources/
// (or into the folder given as the only argument). One palette serves them all, so that they read
// as one design: a near-black panel, light grey rims, white and grey marks. Each picture is drawn
// twice: at its size, and at twice its size for screens of scale 2 (name@2x.png), where its words and
// curves are drawn again at that size, not enlarged. The drawings work in the picture's own pixels
// (QPainter scales them); the few that set pixels one by one scale their loops themselves.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cstdio>
#include <functional>

namespace {

const QColor Panneau(25, 24, 25);
const QColor Champ(36, 36, 36);
const QColor Rebord(78, 78, 82);
const QColor RebordClair(104, 104, 108);
const QColor RebordSombre(46, 46, 49);
const QColor Marque(160, 160, 164);

// The skin's outline: for each row, the first pixel inside and the first pixel after it. Rows 0 and 260,
// columns 0 to 4 and 630 stay black; the corners are rounded over rows 1 to 6 and 255 to 259.
constexpr int LargeurPeau = 631;
constexpr int HauteurPeau = 261;
constexpr std::array<int, 6> RetraitHaut = {6, 3, 2, 1, 1, 1};           // rows 1 to 6, both sides
constexpr std::array<int, 5> RetraitBasGauche = {1, 1, 2, 3, 4};         // rows 255 to 259
constexpr std::array<int, 5> RetraitBasDroite = {1, 1, 2, 3, 5};

struct Etendue {
    int debut = 0, fin = 0;  // fin excluded; debut == fin for a row outside
};

Etendue EtendueDeLaLigne(int y)
{
    if (y < 1 || y > 259)
        return {};
    if (y <= 6)
        return {5 + RetraitHaut[y - 1], 630 - RetraitHaut[y - 1]};
    if (y >= 255)
        return {5 + RetraitBasGauche[y - 255], 630 - RetraitBasDroite[y - 255]};
    return {5, 630};
}

QPainterPath RectangleArrondi(const QRectF& r, qreal rayon)
{
    QPainterPath chemin;
    chemin.addRoundedRect(r, rayon, rayon);
    return chemin;
}

void Peau(QImage& image)
{
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Rim: the whole outline in the rim colour, lighter along its outer pixels.
    for (int y = 0; y < HauteurPeau; ++y) {
        const Etendue e = EtendueDeLaLigne(y);
        if (e.debut == e.fin)
            continue;
        p.fillRect(QRect(e.debut, y, e.fin - e.debut, 1), Rebord);
        p.fillRect(QRect(e.debut, y, 1, 1), RebordClair);
        p.fillRect(QRect(e.fin - 1, y, 1, 1), RebordClair);
    }
    p.fillRect(QRect(9, 259, 616, 1), RebordClair);
    // Panel inside the rim: open at the top, where the title strip takes the whole width.
    const QPainterPath panneau = RectangleArrondi(QRectF(7, 1, 621, 256), 5);
    p.setPen(QPen(RebordSombre, 1));
    p.setBrush(Panneau);
    p.drawPath(panneau);
    // Title strip, rows 1 to 21: grey at the top, falling to near black.
    p.save();
    p.setClipPath(panneau);
    for (int y = 1; y <= 21; ++y) {
        const double t = (y - 1) / 20.0;
        const int gris = qRound(9 + 63 * (1 - t) * (1 - t));
        p.fillRect(QRect(7, y, 621, 1), QColor(gris, gris, gris + 2));
    }
    p.fillRect(QRect(7, 22, 621, 1), QColor(40, 40, 43));
    p.restore();
    // Close mark: a grey disc with a light X, centred near (616, 13).
    const QPointF centre(616.5, 13.5);
    QRadialGradient disque(centre - QPointF(2, 2), 9);
    disque.setColorAt(0, QColor(128, 128, 132));
    disque.setColorAt(1, QColor(76, 76, 80));
    p.setPen(QPen(QColor(40, 40, 43), 1));
    p.setBrush(disque);
    p.drawEllipse(centre, 7.5, 7.5);
    p.setPen(QPen(QColor(222, 222, 226), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-3.2, -3.2), centre + QPointF(3.2, 3.2));
    p.drawLine(centre + QPointF(-3.2, 3.2), centre + QPointF(3.2, -3.2));
    p.end();
    // Outside the outline stays pure black, whatever the anti-aliasing touched: at any scale the outline
    // is the one of the skin's own pixels, which shapes the window.
    const int echelle = qRound(image.devicePixelRatio());
    for (int y = 0; y < image.height(); ++y) {
        const Etendue e = EtendueDeLaLigne(y / echelle);
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (x < e.debut * echelle || x >= e.fin * echelle)
                ligne[x] = qRgb(0, 0, 0);
    }
}

void BandeTitre(QImage& image)
{
    // Grey 99 on the top row to black on the bottom one, falling fast so that captions on it read.
    const int derniere = image.height() - 1;
    for (int y = 0; y <= derniere; ++y) {
        const double t = 1.0 - double(y) / derniere;
        const int gris = qRound(99 * t * t);
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(gris, gris, gris));
    }
}

void CadreFichier(QImage& image)
{
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF taille = image.deviceIndependentSize();
    const QRectF r(0.5, 0.5, taille.width() - 1, taille.height() - 1);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(Champ);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(QColor(58, 58, 62), 1));
    p.drawLine(QPointF(4, taille.height() - 1.5), QPointF(taille.width() - 4, taille.height() - 1.5));
}

// A black rounded button with a light rim and a white word; pressed, it lights up in a grey glow.
void Bouton(QImage& image, const QString& mot, bool appuye)
{
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF corps = QRectF(QPointF(0, 0), image.deviceIndependentSize()).adjusted(4.5, 4.5, -4.5, -4.5);
    const qreal rayon = corps.height() / 2.6;
    if (appuye) {
        p.setPen(Qt::NoPen);
        for (int i = 4; i >= 1; --i) {
            p.setBrush(QColor(210, 210, 214, 22 + 16 * (4 - i)));
            p.drawRoundedRect(corps.adjusted(-i, -i, i, i), rayon + i, rayon + i);
        }
    }
    QLinearGradient fond(corps.topLeft(), corps.bottomLeft());
    fond.setColorAt(0, appuye ? QColor(64, 64, 68) : QColor(38, 38, 41));
    fond.setColorAt(0.5, appuye ? QColor(30, 30, 32) : QColor(8, 8, 9));
    fond.setColorAt(1, appuye ? QColor(22, 22, 24) : QColor(0, 0, 0));
    QLinearGradient rebord(corps.topLeft(), corps.bottomLeft());
    rebord.setColorAt(0, appuye ? QColor(236, 236, 240) : QColor(170, 170, 175));
    rebord.setColorAt(1, appuye ? QColor(160, 160, 165) : QColor(88, 88, 92));
    p.setPen(QPen(QBrush(rebord), 1.4));
    p.setBrush(fond);
    p.drawRoundedRect(corps, rayon, rayon);
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(qRound(corps.height() * 0.36));
    police.setBold(true);
    p.setFont(police);
    p.setPen(Qt::white);
    p.drawText(corps, Qt::AlignCenter, mot);
}

void DisqueMedia(QPainter& p, const QRectF& zone)
{
    QRadialGradient fond(zone.center() - QPointF(0, zone.height() / 4), zone.width() / 1.6);
    fond.setColorAt(0, QColor(48, 48, 52));
    fond.setColorAt(1, QColor(4, 4, 5));
    QLinearGradient rebord(zone.topLeft(), zone.bottomLeft());
    rebord.setColorAt(0, QColor(170, 170, 175));
    rebord.setColorAt(1, QColor(88, 88, 92));
    p.setPen(QPen(QBrush(rebord), 1.4));
    p.setBrush(fond);
    p.drawEllipse(zone);
}

void BoutonMedia(QImage& image, const std::function<void(QPainter&, const QPointF&)>& signe)
{
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF zone = QRectF(QPointF(0, 0), image.deviceIndependentSize()).adjusted(1.5, 1.5, -1.5, -1.5);
    DisqueMedia(p, zone);
    p.setPen(Qt::NoPen);
    p.setBrush(Marque);
    signe(p, zone.center());
}

void Lecture(QPainter& p, const QPointF& c)
{
    const QPointF triangle[] = {c + QPointF(-4.5, -8), c + QPointF(8.5, 0), c + QPointF(-4.5, 8)};
    p.drawPolygon(triangle, 3);
}

void Pause(QPainter& p, const QPointF& c)
{
    p.drawRoundedRect(QRectF(c.x() - 7, c.y() - 8, 5, 16), 1, 1);
    p.drawRoundedRect(QRectF(c.x() + 2, c.y() - 8, 5, 16), 1, 1);
}

// The program's icon: the skin's panel in small, its title strip and close mark, holding a sound wave
// in white that leaves it in coarse grey steps, as the conversion makes it. Drawn on 32 units, scaled to
// the picture's size.
void Icone(QImage& image)
{
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(image.width() / 32.0, image.height() / 32.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(RebordClair, 1.4));
    p.setBrush(Panneau);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    QLinearGradient bande(QPointF(0, 3), QPointF(0, 9));
    bande.setColorAt(0, QColor(72, 72, 76));
    bande.setColorAt(1, QColor(14, 14, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(bande);
    p.drawRoundedRect(QRectF(3, 3, 26, 6), 3, 3);
    p.setBrush(QColor(200, 200, 204));
    p.drawEllipse(QRectF(23.5, 4.5, 3, 3));
    p.setRenderHint(QPainter::Antialiasing, false);
    const int onde[] = {6, 12, 16, 10};  // white wave, bar heights
    const int paliers[] = {8, 8, 4};     // grey steps
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(6 + 3 * i, 20 - onde[i] / 2, 2, onde[i]), Qt::white);
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRect(19 + 3 * i, 20 - paliers[i] / 2, 2, paliers[i]), Marque);
}

// A monochrome pointing hand, pixel by pixel: X black, o white, the rest transparent; fingertip at (5, 0).
void Main(QImage& image)
{
    static const char* const lignes[] = {
        ".....XX..........",
        "....XooX.........",
        "....XooX.........",
        "....XooX.........",
        "....XooX.........",
        "....XooXXX.......",
        "....XooXooXXX....",
        "....XooXooXooXX..",
        "....XooXooXooXoX.",
        "XX..XooXooXooXooX",
        "XoX.XoooooooooooX",
        "XooXXoooooooooooX",
        ".XooXoooooooooooX",
        "..XooooooooooooX.",
        "..XooooooooooooX.",
        "...XoooooooooooX.",
        "...XooooooooooX..",
        "....XoooooooooX..",
        "....XoooooooooX..",
        ".....XooooooooX..",
        ".....XooooooooX..",
        ".....XXXXXXXXXX..",
    };
    image.fill(Qt::transparent);
    QPainter p(&image);
    for (int y = 0; y < int(std::size(lignes)); ++y)
        for (int x = 0; lignes[y][x] != 0; ++x) {
            const char c = lignes[y][x];
            if (c != '.')
                p.fillRect(QRect(x, y, 1, 1), c == 'X' ? Qt::black : Qt::white);
        }
}

bool Ecrire(const QDir& dossier, const QString& nom, const QImage& image)
{
    const bool ecrit = image.save(dossier.filePath(nom), "PNG");
    std::fprintf(stderr, "%s %s\n", ecrit ? "ecrit" : "ECHEC", qPrintable(dossier.filePath(nom)));
    return ecrit;
}

QImage Dessin(int largeur, int hauteur, QImage::Format format, const std::function<void(QImage&)>& dessiner,
              int echelle = 1)
{
    QImage image(largeur * echelle, hauteur * echelle, format);
    image.setDevicePixelRatio(echelle);
    dessiner(image);
    return image;
}

// nom.png at its size and nom@2x.png at twice its size, from the same drawing.
bool EcrireAuxDeuxEchelles(const QDir& dossier, const QString& nom, int largeur, int hauteur, QImage::Format format,
                           const std::function<void(QImage&)>& dessiner)
{
    const bool simple = Ecrire(dossier, nom + QStringLiteral(".png"), Dessin(largeur, hauteur, format, dessiner));
    const bool double_ =
        Ecrire(dossier, nom + QStringLiteral("@2x.png"), Dessin(largeur, hauteur, format, dessiner, 2));
    return simple && double_;
}

// The icon at the other sizes a desktop's icon theme asks for, into icones/ (the 32-pixel one is icone.png).
bool IconesDuBureau(const QDir& dossier)
{
    if (!dossier.mkpath(QStringLiteral("icones")))
        return false;
    bool ok = true;
    for (const int taille : {16, 48, 64, 128, 256}) {
        const QImage image = Dessin(taille, taille, QImage::Format_ARGB32_Premultiplied, Icone);
        ok &= Ecrire(dossier, QStringLiteral("icones/%1.png").arg(taille), image);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QDir dossier(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(PAVELIN_RESSOURCES));
    const auto rgb = QImage::Format_RGB32;
    const auto argb = QImage::Format_ARGB32_Premultiplied;
    const auto bouton = [](const QString& mot, bool appuye) {
        return [mot, appuye](QImage& image) { Bouton(image, mot, appuye); };
    };
    const auto media = [](void (*signe)(QPainter&, const QPointF&)) {
        return [signe](QImage& image) { BoutonMedia(image, signe); };
    };
    bool ok = true;
    ok &= EcrireAuxDeuxEchelles(dossier, "peau", LargeurPeau, HauteurPeau, rgb, Peau);
    ok &= EcrireAuxDeuxEchelles(dossier, "bande_titre", 9, 63, rgb, BandeTitre);
    ok &= EcrireAuxDeuxEchelles(dossier, "cadre_fichier", 500, 26, argb, CadreFichier);
    ok &= EcrireAuxDeuxEchelles(dossier, "ouvrir", 94, 45, argb, bouton(QStringLiteral("Ouvrir..."), false));
    ok &= EcrireAuxDeuxEchelles(dossier, "ouvrir_appuye", 94, 45, argb, bouton(QStringLiteral("Ouvrir..."), true));
    ok &= EcrireAuxDeuxEchelles(dossier, "convertir", 160, 48, argb, bouton(QStringLiteral("Convertir"), false));
    ok &= EcrireAuxDeuxEchelles(dossier, "convertir_appuye", 160, 48, argb, bouton(QStringLiteral("Convertir"), true));
    ok &= EcrireAuxDeuxEchelles(dossier, "lecture", 41, 41, argb, media(Lecture));
    ok &= EcrireAuxDeuxEchelles(dossier, "pause", 41, 41, argb, media(Pause));
    ok &= Ecrire(dossier, "icone.png", Dessin(32, 32, argb, Icone));
    ok &= EcrireAuxDeuxEchelles(dossier, "main", 32, 32, argb, Main);
    ok &= IconesDuBureau(dossier);
    return ok ? 0 : 1;
}
