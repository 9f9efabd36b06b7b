#pragma once

#include "shared/declarations.h"

#include <functional>

namespace pavelin {

class Dialogues;
class Horloge;
class ModeleHote;

// All the program's state and its ways out to the platform. main() creates one; each test its own.
struct Contexte {
    Contexte(Dialogues& d, Horloge& h, ModeleHote& m) : dialogues(d), horloge(h), hote(m) {}

    Dialogues& dialogues;
    Horloge& horloge;
    // The host windows the corpus code draws into (src/host/modele_hote.h).
    ModeleHote& hote;

    // Hands a converted file to the corpus import, which RelierImportALaConversion plugs in here (main() does),
    // so that the converter needs none of the corpus code. Left empty, a conversion imports nothing.
    std::function<void(const QString& nomFichier)> importerFichierSon;

    EnteteWav Entete;
    DonneesWav donneesWav;
    EtatCorpus corpus;
    EtatExtraits extraits;
    EtatSon son;
    Dictionnaire dictionnaire;
    std::int32_t Debord = 0;
};

}  // namespace pavelin
