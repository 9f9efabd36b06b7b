/*
 * Writes a synthetic corpus to disk for the benchmarks and reads it back. FabriquerCorpus writes
 * one corpus file (themes, variable positions, dictionary, interview list) and, for each
 * interview, a 44-byte sound file, a transcription with attribute values and timed extracts, and a
 * listening file for two in three of them. FabriquerImages adds a cached waveform picture for one
 * interview in three. NbEntretiens sets how many interviews every function walks, and NomEntretien
 * gives every file its name. ExecuterCommande turns a tool's arguments into the make or measure
 * call.
 */
#include "corpus_genere.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <cmath>
#include <cstdio>

namespace pavelin::bench {

namespace {

// Seconds every transcription states and its extracts share; also sizes each listening file at
// 1800 / 10 + 10 = 190 bytes.
constexpr double Duree = 1800;

bool Ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// Interview i's value for variable v: its modalities in turn, and now and then none (0) or unstated (99).
int Valeur(int i, int v)
{
    // k cycles over 0 to NbModalites + 1, and its last value becomes 99; with five modalities, i =
    // 1 and v = 5 give k = 6, so 99, while i = 3 and v = 4 give 0.
    const int k = (i + v) % (NbModalites + 2);
    return k == NbModalites + 1 ? 99 : k;
}

QByteArray Retranscription(int i, int nbExtraits)
{
    // Times as the host writes them: decimal comma, no group separator.
    QLocale francais(QLocale::French, QLocale::France);
    // No group separator, so 1800 is written as 1800 rather than split in groups, and 0.5 as 0,5.
    francais.setNumberOptions(QLocale::OmitGroupSeparator);
    QByteArray t = francais.toString(Duree).toLatin1()
                   + QStringLiteral("\r\n<|OBS|\r\nEntretien mené à domicile.\r\n>|OBS|\r\n").toLatin1();
    t += "<|ATTR|\r\n";
    for (int v = 1; v <= NbVariables; ++v)
        t += QByteArray::number(v) + ',' + QByteArray::number(Valeur(i, v)) + "\r\n";
    t += ">|ATTR|\r\n";
    // With 200 extracts the step is 9 s. Extract k opens at 9k + 0.5 under theme 100 + (i + k) %
    // NbThemes, so the themes cycle along the interview, and closes half a step later.
    const double pas = Duree / nbExtraits;
    for (int k = 0; k < nbExtraits; ++k) {
        const double debut = k * pas + 0.5;
        t += "::" + francais.toString(debut).toLatin1() + "::" + QByteArray::number(100 + (i + k) % NbThemes) + "\r\n";
        t += QStringLiteral("Alors je suis arrivé dans le quartier en mille neuf cent soixante-dix, avec mes parents.\r\n"
                            "Et puis on a trouvé un logement près de l'usine, ce n'était pas très grand.\r\n")
                 .toLatin1();
        t += "::" + francais.toString(debut + pas / 2).toLatin1() + "::\r\n";
    }
    return t;
}

QByteArray FichierCorpus()
{
    // Theme 000 is the no-theme entry; the others take codes from 100, each with its own hex
    // colour.
    QByteArray c = "<|THEM|\r\n000,&H0, Pas de th\xe9matique\r\n";
    for (int j = 0; j < NbThemes; ++j)
        c += QByteArray::number(100 + j) + ",&H" + QByteArray::number(0x304050 + j * 0x0A0703, 16) + ", Th\xe8me "
             + QByteArray::number(j + 1) + "\r\n";
    c += ">|THEM|\r\n<|POS|\r\n";
    for (int v = 1; v <= NbVariables; ++v)
        c += QByteArray::number(v) + ",Variable " + QByteArray::number(v) + "\r\n";
    c += ">|POS|\r\n<|DIC|\r\n";
    for (int v = 1; v <= NbVariables; ++v) {
        for (int m = 1; m <= NbModalites; ++m)
            c += QByteArray::number(v) + ',' + QByteArray::number(m) + ",Modalit\xe9 " + QByteArray::number(m) + "\r\n";
    }
    c += ">|DIC|\r\n<|ENTR|\r\n";
    // Names come from NomEntretien, so the list matches the files FabriquerCorpus writes.
    for (int i = 1; i <= NbEntretiens(); ++i)
        c += NomEntretien(i, "wav").toLatin1() + "\r\n";
    return c + ">|ENTR|\r\n";
}

// A waveform the size of the listening window's overview (1,024 x 76 pixels), black on white.
QImage Onde()
{
    QImage image(1024, 76, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int x = 0; x < image.width(); ++x) {
        // Half-heights run from 2 to 36 around row 38, so each bar spans rows 2 to 74 at most and
        // stays inside the 76-pixel picture.
        const int a = 2 + static_cast<int>(34 * std::fabs(std::sin(x * 0.37)));
        p.drawLine(x, 38 - a, x, 38 + a);
    }
    return image;
}

}  // namespace

int NbEntretiens()
{
    // Computed once per process: 999 when the variable is unset, and 0 for a value that is not a
    // number or lies outside 1 to 32767, which ExecuterCommande turns into an error.
    static const int n = [] {
        if (!qEnvironmentVariableIsSet("PAVELIN_BENCH_INTERVIEWS"))
            return 999;
        bool nombre = false;
        const int lu = qEnvironmentVariableIntValue("PAVELIN_BENCH_INTERVIEWS", &nombre);
        return nombre && lu >= 1 && lu <= 32767 ? lu : 0;
    }();
    return n;
}

QString NomEntretien(int i, const char* extension)
{
    // Padded to three digits: 7 and "wav" give entretien007.wav; 1000 gives entretien1000.
    return QStringLiteral("entretien%1.%2").arg(i, 3, 10, QChar(u'0')).arg(QLatin1String(extension));
}

bool AvecEcoutes(int i) { return i % 3 != 0; }
bool AvecImage(int i) { return i % 3 == 1; }

bool FabriquerCorpus(const QString& dossier, int nbExtraits)
{
    QDir().mkpath(dossier);
    if (!Ecrire(dossier + u'/' + NomCorpus(), FichierCorpus()))
        return false;
    for (int i = 1; i <= NbEntretiens(); ++i) {
        // Every third byte is set to 1 + j % 5: bytes 0, 3 and 6 get 1, 4 and 2, the rest stay
        // zero; every interview gets the same content.
        QByteArray ecoutes(Duree / 10 + 10, '\0');
        for (qsizetype j = 0; j < ecoutes.size(); j += 3)
            ecoutes[j] = static_cast<char>(1 + j % 5);
        // The sound file is only 44 zero bytes. The first failed write ends the loop with false,
        // leaving the files already written.
        if (!Ecrire(dossier + u'/' + NomEntretien(i, "wav"), QByteArray(44, '\0'))
            || !Ecrire(dossier + u'/' + NomEntretien(i, "Rtr"), Retranscription(i, nbExtraits))
            || (AvecEcoutes(i) && !Ecrire(dossier + u'/' + NomEntretien(i, "Lct"), ecoutes)))
            return false;
    }
    return true;
}

bool FabriquerImages(const QString& dossier)
{
    // Drawn once and saved for every interview AvecImage picks.
    const QImage onde = Onde();
    for (int i = 1; i <= NbEntretiens(); ++i) {
        if (AvecImage(i) && !onde.save(dossier + u'/' + NomEntretien(i, "Bmp"), "BMP"))
            return false;
    }
    return true;
}

qint64 LireLesOctets(const QString& dossier, std::initializer_list<const char*> extensions)
{
    qint64 octets = 0;
    for (int i = 1; i <= NbEntretiens(); ++i) {
        for (const char* extension : extensions) {
            QFile f(dossier + u'/' + NomEntretien(i, extension));
            // A file that does not open, such as the missing listening file of every third
            // interview, adds nothing.
            if (f.open(QIODevice::ReadOnly))
                octets += f.readAll().size();
        }
    }
    return octets;
}

int ExecuterCommande(const QStringList& args, const std::function<int(const QString& dossier, int essais)>& mesurer,
                     const std::function<bool(const QString& dossier)>& fabriquer)
{
    // Checked before the command, so a bad variable stops make and measure alike with code 2.
    if (NbEntretiens() == 0) {
        std::fprintf(stderr, "PAVELIN_BENCH_INTERVIEWS: a number of interviews from 1 to 32767\n");
        return 2;
    }
    if (args.size() == 3 && args[1] == "make")
        return (fabriquer ? fabriquer(args[2]) : FabriquerCorpus(args[2])) ? 0 : 1;
    if (args.size() == 4 && args[1] == "measure")
        return mesurer(args[2], args[3].toInt());
    std::fprintf(stderr, "usage: %s make <folder> | measure <folder> <runs>\n",
                 qPrintable(QFileInfo(args.value(0)).fileName()));
    return 2;
}

}  // namespace pavelin::bench
