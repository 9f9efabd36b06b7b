#pragma once

// The corpus the corpus benchmarks work on: 999 interviews, each with a sound, a transcription of 200
// extracts over 20 themes and 30 attributes; two in three with a listening file (only the interviews
// listened to have one), one in three with a cached waveform picture; a corpus file listing the themes, 30
// variables of 4 modalities each and every interview.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QString>

namespace pavelin::bench {

constexpr int NbEntretiens = 999;
constexpr int NbExtraits = 200;
constexpr int NbThemes = 20;
constexpr int NbVariables = 30;
constexpr int NbModalites = 4;
constexpr double Duree = 1800;

inline QString Nom(int i, const char* extension)
{
    return QStringLiteral("entretien%1.%2").arg(i, 3, 10, QChar(u'0')).arg(extension);
}

inline const QString NomCorpus = QStringLiteral("corpus.Crp");

inline bool AvecEcoutes(int i) { return i % 3 != 0; }
inline bool AvecImage(int i) { return i % 3 == 1; }

inline bool Ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

inline QByteArray Retranscription(int i)
{
    // Times as the host writes them: decimal comma, no group separator.
    QLocale francais(QLocale::French, QLocale::France);
    francais.setNumberOptions(QLocale::OmitGroupSeparator);
    QByteArray t = francais.toString(Duree).toLatin1()
                   + QStringLiteral("\r\n<|OBS|\r\nEntretien mené à domicile.\r\n>|OBS|\r\n").toLatin1();
    t += "<|ATTR|\r\n";
    for (int v = 1; v <= NbVariables; ++v)
        t += QByteArray::number(v) + ',' + QByteArray::number(1 + (i + v) % NbModalites) + "\r\n";
    t += ">|ATTR|\r\n";
    const double pas = Duree / NbExtraits;
    for (int k = 0; k < NbExtraits; ++k) {
        const double debut = k * pas + 0.5;
        t += "::" + francais.toString(debut).toLatin1() + "::" + QByteArray::number(100 + (i + k) % NbThemes) + "\r\n";
        t += QStringLiteral("Alors je suis arrivé dans le quartier en mille neuf cent soixante-dix, avec mes parents.\r\n"
                            "Et puis on a trouvé un logement près de l'usine, ce n'était pas très grand.\r\n")
                 .toLatin1();
        t += "::" + francais.toString(debut + pas / 2).toLatin1() + "::\r\n";
    }
    return t;
}

inline QByteArray FichierCorpus()
{
    QByteArray t = "Corpus de mesure\r\n<|THEM|\r\n000,&H0, Pas de thématique\r\n";
    for (int j = 0; j < NbThemes; ++j)
        t += QByteArray::number(100 + j) + ",&H" + QByteArray::number(0x304050 + j * 0x0A0703, 16) + ", Thème "
             + QByteArray::number(j + 1) + "\r\n";
    t += ">|THEM|\r\n<|POS|\r\n";
    for (int v = 1; v <= NbVariables; ++v)
        t += QByteArray::number(v) + ",Variable " + QByteArray::number(v) + "\r\n";
    t += ">|POS|\r\n<|DIC|\r\n";
    for (int v = 1; v <= NbVariables; ++v)
        for (int m = 1; m <= NbModalites; ++m)
            t += QByteArray::number(v) + ',' + QByteArray::number(m) + ",Modalité " + QByteArray::number(m) + "\r\n";
    t += ">|DIC|\r\n<|ENTR|\r\n";
    for (int i = 1; i <= NbEntretiens; ++i)
        t += Nom(i, "wav").toLatin1() + "\r\n";
    t += ">|ENTR|\r\n";
    return QString::fromUtf8(t).toLatin1();
}

// A cached waveform picture as the listening window saves it: 1,024 × 76 pixels, 24-bit BMP.
inline QByteArray ImageOnde(int i)
{
    QImage image(1024, 76, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int x = 0; x < image.width(); ++x) {
        const int a = 2 + (x * 37 + i * 11) % 34;
        for (int y = 38 - a; y <= 38 + a; ++y)
            image.setPixel(x, y, qRgb(0, 0, 0));
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "BMP");
    return octets;
}

// Writes the corpus into `dossier`; 0 when done.
inline int Fabriquer(const QString& dossier)
{
    QDir().mkpath(dossier);
    if (!Ecrire(dossier + u'/' + NomCorpus, FichierCorpus()))
        return 1;
    for (int i = 1; i <= NbEntretiens; ++i) {
        QByteArray ecoutes(Duree / 10 + 10, '\0');
        for (qsizetype j = 0; j < ecoutes.size(); j += 3)
            ecoutes[j] = static_cast<char>(1 + j % 5);
        if (!Ecrire(dossier + u'/' + Nom(i, "wav"), QByteArray(44, '\0'))
            || !Ecrire(dossier + u'/' + Nom(i, "Rtr"), Retranscription(i))
            || (AvecEcoutes(i) && !Ecrire(dossier + u'/' + Nom(i, "Lct"), ecoutes))
            || (AvecImage(i) && !Ecrire(dossier + u'/' + Nom(i, "Bmp"), ImageOnde(i))))
            return 1;
    }
    return 0;
}

}  // namespace pavelin::bench
