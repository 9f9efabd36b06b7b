#pragma once

#include <QString>

namespace pavelin {

// Message boxes and the file-open dialog.
class Dialogues {
public:
    // Style numbers, summed: buttons + icon.
    enum Style {
        OK = 0, OKAnnuler = 1, AbandonReessayerIgnorer = 2, OuiNonAnnuler = 3, OuiNon = 4, ReessayerAnnuler = 5,
        Critique = 16, Question = 32, Exclamation = 48, Information = 64,
    };
    // Answers.
    enum Reponse { RepOK = 1, RepAnnuler = 2, RepAbandon = 3, RepReessayer = 4, RepIgnorer = 5, RepOui = 6, RepNon = 7 };

    virtual ~Dialogues() = default;

    // Shows text (plain, a CR is a line break) with the style's icon and buttons; an empty title
    // shows the program's title. Returns the button chosen.
    virtual int MsgBox(const QString& texte, int style = OK, const QString& titre = QString()) = 0;

    // The file-open dialog; filter "Description|*.Ext[|Description|*.Ext...]". Empty when cancelled.
    virtual QString ShowOpen(const QString& titre, const QString& filtre, const QString& extensionParDefaut) = 0;
};

inline const QString TitreProgramme = QStringLiteral("Orvik");

}  // namespace pavelin
