#pragma once

#include "shared/chemins.h"
#include "shared/contexte.h"
#include "shared/fichiers.h"

#include <QFile>
#include <QString>
#include <optional>

namespace pavelin {

// The name test of the WAV readers: the last three characters are "WAV" in any case (no dot needed).
bool NomWav(const QString& NomFich);

// A WAV file open for reading when its name ends in "WAV" (any case): a path from a corpus file is found as the
// corpus files are (exact name first, else the one name that matches without regard to case; '\' separates
// folders), one the user chose as TrouverFichierChoisi finds it. Opened once
// for its header, its data search and its samples: a folder, a pipe or a device is refused without waiting
// on it, and reads go on after a short read.
class FichierWav {
public:
    explicit FichierWav(const QString& NomFich, OrigineChemin origine = OrigineChemin::Corpus);
    FichierWav(const FichierWav&) = delete;
    FichierWav& operator=(const FichierWav&) = delete;

    bool Ouvert() const { return m_fichier.isOpen(); }
    QFile& Fichier() { return m_fichier; }
    const QString& Chemin() const { return m_chemin; }  // the path found; empty when none

private:
    QString m_chemin;
    FichierOrdinaire m_ordinaire;  // owns the descriptor that m_fichier reads through
    QFile m_fichier;
};

// Reads the header record of a WAV file from where its chunks are: the format chunk's fields (an extensible
// one by its sub-format; a RIFX file's read big-endian), the data chunk's tag and size (at most 0xFFFFFFFF;
// zero when there is none) found as the data locator finds them. A canonical file gives its first 44 bytes as
// they stand, and so does a file that is not RIFF/RF64/RIFX "WAVE" at all. On a missing file, a name not
// ending in "WAV" (any case), a file shorter than 44 bytes, a WAV file without a format chunk of 16 bytes at
// least before its chunk list ends or breaks, or a read failure: shows the reader's box and gives the
// all-zero record. `tailleDonnees`, when given, gets the data's size in full (an RF64 file's passes what
// TailleData holds); 0 with the all-zero record. `origine` says how the path is read (chemins.h).
EnteteWav Lire_EnteteWav(Contexte& ctx, const QString& NomFich, std::uint64_t* tailleDonnees = nullptr,
                         OrigineChemin origine = OrigineChemin::Corpus);
// The same from the start of a file already open, telling a failure (after its box) apart from a file whose
// header really is all zero.
std::optional<EnteteWav> Lire_EnteteWav_Verifie(Contexte& ctx, FichierWav& fichier,
                                                std::uint64_t* tailleDonnees = nullptr);

// The record as the 44 bytes of a canonical file, and back (little-endian fields at fixed offsets).
QByteArray OctetsEntete(const EnteteWav& entete);
EnteteWav EnteteDepuisOctets(const char* octets);

}  // namespace pavelin
