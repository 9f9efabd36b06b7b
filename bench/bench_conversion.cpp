// Conversion benchmark tool. Commands:
//   make <file.wav> <seconds>   writes a 16-bit stereo 44,100 Hz WAV file of that length
//   floor <in> <out> [sync]     reads <in> and writes an output of the converted file's size: the I/O floor;
//                               with "sync" the output is flushed to the disk, as a safe replacement must be
//   engine <in>                 converts <in> with the engine alone (no window)
// Each command prints its peak resident memory in KiB on standard error.
#include "muets.h"
#include "converter/mod_conversion.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace pavelin;

namespace {

constexpr qint64 Bloc = 4 << 20;

void Ajouter32(QByteArray& o, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    o.append(b, 4);
}

int Fabriquer(const QString& chemin, qint64 secondes)
{
    const qint64 taille = secondes * 44100 * 4;
    QByteArray entete("RIFF");
    Ajouter32(entete, static_cast<quint32>(taille + 36));
    entete.append("WAVEfmt ");
    Ajouter32(entete, 16);
    Ajouter32(entete, 1 | (2 << 16));
    Ajouter32(entete, 44100);
    Ajouter32(entete, 176400);
    Ajouter32(entete, 4 | (16 << 16));
    entete.append("data");
    Ajouter32(entete, static_cast<quint32>(taille));
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(entete) != entete.size())
        return 1;
    // A 440 Hz tone on the left, 660 Hz on the right: one second, repeated.
    QByteArray seconde(44100 * 4, Qt::Uninitialized);
    for (int i = 0; i < 44100; ++i) {
        qToLittleEndian<qint16>(static_cast<qint16>(20000 * std::sin(2 * M_PI * 440 * i / 44100.0)), seconde.data() + 4 * i);
        qToLittleEndian<qint16>(static_cast<qint16>(20000 * std::sin(2 * M_PI * 660 * i / 44100.0)), seconde.data() + 4 * i + 2);
    }
    for (qint64 s = 0; s < secondes; ++s)
        if (f.write(seconde) != seconde.size())
            return 1;
    return 0;
}

int Plancher(const QString& entree, const QString& sortie, bool synchroniser)
{
    QFile in(entree), out(sortie);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    const qint64 aEcrire = 44 + (in.size() - 44) / 4;
    QByteArray tampon(Bloc, Qt::Uninitialized);
    const QByteArray zeros(Bloc / 4, '\0');
    qint64 ecrits = 0;
    for (qint64 lus; (lus = in.read(tampon.data(), Bloc)) > 0;) {
        const qint64 n = std::min(aEcrire - ecrits, lus / 4);
        if (out.write(zeros.constData(), n) != n)
            return 1;
        if (synchroniser)  // writeback started block by block, as the engine does
            sync_file_range(out.handle(), out.pos() - n, n, SYNC_FILE_RANGE_WRITE);
        ecrits += n;
    }
    return synchroniser && (!out.flush() || fdatasync(out.handle()) != 0) ? 1 : 0;
}

int Moteur(const QString& entree)
{
    ContexteMuet muet;
    AffichageMuet affichage;
    Convertir_Wav8b(muet.ctx, entree, affichage);
    return muet.dialogues.echecs == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const QString commande = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int code = 2;
    if (commande == QStringLiteral("make") && argc == 4)
        code = Fabriquer(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    else if (commande == QStringLiteral("floor") && (argc == 4 || argc == 5))
        code = Plancher(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        argc == 5 && QByteArray(argv[4]) == "sync");
    else if (commande == QStringLiteral("engine") && argc == 3)
        code = Moteur(QString::fromLocal8Bit(argv[2]));
    else
        std::fprintf(stderr, "usage: bench_conversion make <file> <seconds> | floor <in> <out> [sync] | engine <in>\n");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "maxrss_kib %ld\n", usage.ru_maxrss);
    return code;
}
