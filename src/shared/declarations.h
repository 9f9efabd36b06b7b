#pragma once

// Records and state shared by several subsystems. Every value starts empty, zero or false;
// the units that own each value fill it.

#include "shared/tableau.h"
#include "shared/tableau_de_temps.h"
#include "shared/tableau_de_textes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace pavelin {

// The canonical 44-byte header of a PCM WAV file, fields at fixed offsets, little-endian.
struct EnteteWav {
    std::array<char, 4> Riff{};
    std::int32_t TailleRiff = 0;
    std::array<char, 4> Wave{};
    std::array<char, 4> Fmt{};
    std::int32_t TailleFmt = 0;
    std::int16_t FormatAudio = 0;
    std::int16_t NbCanaux = 0;
    std::int32_t Frequence = 0;
    std::int32_t OctetsParSec = 0;
    std::int16_t AlignBloc = 0;
    std::int16_t BitsParEch = 0;
    std::array<char, 4> Data{};
    std::int32_t TailleData = 0;

    static constexpr int Taille = 44;
    bool operator==(const EnteteWav&) const = default;
};

// Where the samples of the WAV file read last begin (its data chunk).
struct DonneesWav {
    QByteArray Tampon;                // the first 255 bytes (fewer when the file is shorter)
    std::int32_t PosData = 0;         // 1-based position of the size after the tag; 4 when no tag
    std::uint64_t TailleDonnees = 0;  // 64-bit: the data of an RF64 file may pass 4 GiB
    bool GrosBoutiste = false;        // a RIFX file: its samples are big-endian
};

// One interview of the open corpus.
struct Entretien {
    QString Fichier;
    float Duree = 0;
    float NbExtraits = 0;
    QDateTime DateAj;
    QDateTime DateMod;
    QString Observations;
    bool Actif = false;
    float PrcLect = 0;
    float PrcRtr = 0;
    std::array<float, 100> Valeurs{};  // indices 1 to 99
};

// The most interviews NbEntretiens can count.
inline constexpr std::int16_t MaxEntretiens = std::numeric_limits<std::int16_t>::max();

// The open corpus: interviews, themes and the extracts of all interviews.
struct EtatCorpus {
    Tableau<Entretien> Entretiens;
    std::int16_t NbEntretiens = 0;
    std::int16_t EntCours = 0;
    QString NomCorpus;
    QString RepProjet;
    float HauteurEnt = 0;
    // The interview list draws a time scale and sizes rows by duration when on.
    bool EchelleTps = false;
    // The next opening takes NomCorpus as it stands instead of asking for a file.
    bool OuvrirSansDialogue = false;

    Tableau<QString> ThmCode;
    Tableau<QString> ThmCouleur;
    Tableau<QString> ThmNom;
    float NbThm = 0;
    Tableau<std::int16_t> ThmActive;
    // The panel's counters: themes shown, interviews switched on (recounted at each drawing of the bars).
    std::int16_t NbThmActifs = 0;
    std::int16_t NbEntActifs = 0;

    // Indexed [interview][extract]. The times are kept as numbers, the bars read them so.
    Tableau<TableauDeTemps> XtrDebEnt;
    Tableau<TableauDeTemps> XtrFinEnt;
    Tableau<TableauDeTextes> XtrThmEnt;
};

// The extracts of the current interview's transcription.
struct EtatExtraits {
    Tableau<QString> XtrDeb;
    Tableau<QString> XtrFin;
    Tableau<QString> XtrThm;
    Tableau<QString> XtrTxt;
    float NbXtr = 0;
    QString TexteXtr;  // working text, emptied by each reader before use
};

// Timing of the sound loaded for listening, and the waveform working storage.
struct EtatSon {
    double DureeSon = 0;
    float NbMinutes = 0;
    double ZoomDuree = 0;
    double ZoomDeb = 0;
    double ZoomFin = 0;

    std::int32_t LargeurOnde = 0;
    std::int32_t HauteurOnde = 0;
    std::array<std::int32_t, 2> Milieu{};
    std::int32_t AmplitudeMax = 0;
    double Echelle = 0;
    std::int32_t PasOctets = 0;
    Tableau<std::int16_t> PointsOnde;
    Tableau<std::uint8_t> OctetsOnde;
};

// The corpus's variables and the labels of their modalities, indexed 0 to 99 by their numbers.
struct Dictionnaire {
    Tableau<QString> VarNom;
    Tableau<Tableau<QString>> VarMod;  // [variable][modality]
    // The flat count: how many interviews have each modality, [variable][modality]; [v][99] counts
    // those without a value. Made anew by each count.
    Tableau<Tableau<std::int32_t>> VarEff;
};

}  // namespace pavelin
