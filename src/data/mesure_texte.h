#pragma once

#include "host/controle_hote.h"
#include "shared/contexte.h"

#include <QString>

namespace pavelin {

// FrmTAP's LblTestLong, the label that measures the data tables' texts in their labels' font.
class MesureTexte {
public:
    explicit MesureTexte(Contexte& ctx);

    // The width in twips of a text: the label's caption becomes the text.
    double Largeur(const QString& texte) { return m_etiquette.Caption(texte).Width(); }

private:
    ControleHote m_etiquette;
};

}  // namespace pavelin
