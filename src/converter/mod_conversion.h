#pragma once

#include "shared/contexte.h"

#include <QString>

namespace pavelin {

// What the conversion shows while it runs; the converter window implements it on its controls.
class AffichageConversion {
public:
    virtual ~AffichageConversion() = default;

    virtual void DefinirProgressionMax(int max) = 0;
    virtual void DefinirProgressionValeur(int valeur) = 0;
    virtual void DefinirProgressionVisible(bool visible) = 0;
    virtual QString Titre() const = 0;                   // the window's caption
    virtual void DefinirTitre(const QString& titre) = 0;
    virtual void DefinirPart(const QString& texte) = 0;   // share done ("12,5%")
    virtual void DefinirReste(const QString& texte) = 0;  // remaining time
    // Shows what changed now, without handling input: the conversion does not return to the event loop.
    virtual void Repeindre() = 0;
    virtual bool AjoutAuCorpusCoche() const = 0;          // the add-to-corpus check box
    virtual void Fermer() = 0;                            // unloads the window, which ends the program
};

inline const QString TitreConversion = QStringLiteral("Orvik - Conversion de fichier");

// The canonical 44-byte header of the 8-bit mono output of N frames of k bytes, from the input's header.
EnteteWav EnteteDeSortie(const EnteteWav& entree, std::int64_t N, int k);

// Converts a 16-bit mono or stereo WAV file into "<name less its last 4 characters>_8b.Wav", 8-bit mono.
// `NomFich` is a path the user chose on this system, taken as it is.
void Convertir_Wav8b(Contexte& ctx, const QString& NomFich, AffichageConversion& affichage);

}  // namespace pavelin
