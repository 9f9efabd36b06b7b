/*
 * Implements the message boxes and the file-open dialog of Dialogues with Qt. MsgBox splits the
 * style number into buttons and an icon and runs a modal QMessageBox. It then turns the Qt button
 * that was pressed back into an answer code. ShowOpen turns the pipe-separated filter into Qt's
 * form and runs Qt's own file dialog. Both hand the keyboard back to the parent window once the
 * dialog closes. The application must call InstallerTraductionQtFrancaise separately.
 */
#include "platform/dialogues_qt.h"

#include "shared/textes.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QStringList>
#include <QTranslator>

namespace pavelin {

namespace {

struct Boutons {
    QMessageBox::StandardButtons boutons;
    QMessageBox::StandardButton echap;
};

Boutons BoutonsDuStyle(int style)
{
    // The units part of the style selects the buttons: 36 (OuiNon plus Question) gives 4, so Yes
    // and No, with Escape meaning No. An unknown number gives a single OK.
    switch (style % 16) {
    case Dialogues::OKAnnuler: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    case Dialogues::AbandonReessayerIgnorer:
        return {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Abort};
    case Dialogues::OuiNonAnnuler: return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
    case Dialogues::OuiNon: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    case Dialogues::ReessayerAnnuler: return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel};
    default: return {QMessageBox::Ok, QMessageBox::Ok};
    }
}

QMessageBox::Icon IconeDuStyle(int style)
{
    // 52 gives 52 / 16 = 3, then 48, which is Exclamation. Bits from 128 up are dropped, and 80,
    // 96 or 112 give no icon.
    switch (style % 128 / 16 * 16) {
    case Dialogues::Critique: return QMessageBox::Critical;
    case Dialogues::Question: return QMessageBox::Question;
    case Dialogues::Exclamation: return QMessageBox::Warning;
    case Dialogues::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int ReponseDuBouton(int bouton)
{
    switch (bouton) {
    case QMessageBox::Cancel: return Dialogues::RepAnnuler;
    case QMessageBox::Abort: return Dialogues::RepAbandon;
    case QMessageBox::Retry: return Dialogues::RepReessayer;
    case QMessageBox::Ignore: return Dialogues::RepIgnorer;
    case QMessageBox::Yes: return Dialogues::RepOui;
    case QMessageBox::No: return Dialogues::RepNon;
    // Ok, and any button not listed, maps to the OK answer.
    default: return Dialogues::RepOK;
    }
}

// Gives the keyboard back to the window behind a dialog that closed: without a window manager, nobody
// would, and the window's keys and shortcuts would go nowhere.
int RendreLeClavier(QWidget* parent, int reponse)
{
    if (parent)
        parent->activateWindow();
    return reponse;
}

}  // namespace

int DialoguesQt::MsgBox(const QString& texte, int style, const QString& titre)
{
    const Boutons boutons = BoutonsDuStyle(style);
    QMessageBox boite(IconeDuStyle(style), titre.isEmpty() ? TitreProgramme : titre, QString(), boutons.boutons,
                      m_parent);
    boite.setTextFormat(Qt::PlainText);
    boite.setText(AvecSautsDeLigne(texte));
    boite.setEscapeButton(boutons.echap);
    // exec returns the standard button that closed the box, including the escape button when
    // Escape is pressed.
    return ReponseDuBouton(RendreLeClavier(m_parent, boite.exec()));
}

QString FiltreQt(const QString& filtre)
{
    const QStringList parties = filtre.split(u'|');
    QStringList filtres;
    // Parts are taken in pairs, description then patterns, and an unpaired last description is
    // dropped. "Sons|*.wav;*.mp3" gives "Sons (*.wav *.mp3)", and several pairs are joined with
    // ";;".
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2) {
        QString motifs = parties[i + 1];
        motifs.replace(u';', u' ');
        filtres << parties[i] + QStringLiteral(" (") + motifs + u')';
    }
    return filtres.join(QStringLiteral(";;"));
}

std::unique_ptr<QFileDialog> CreerDialogueOuverture(QWidget* parent, const QString& titre, const QString& filtre,
                                                    const QString& extensionParDefaut)
{
    auto dialogue = std::make_unique<QFileDialog>(parent, titre, QString(), FiltreQt(filtre));
    // Qt's own dialog speaks Qt's (French) texts and matches name filters in any case; the desktop's
    // native dialog would speak the desktop's language and may match names by case.
    dialogue->setOption(QFileDialog::DontUseNativeDialog);
    dialogue->setFileMode(QFileDialog::ExistingFile);
    dialogue->setDefaultSuffix(extensionParDefaut);
    return dialogue;
}

QString DialoguesQt::ShowOpen(const QString& titre, const QString& filtre, const QString& extensionParDefaut)
{
    const auto dialogue = CreerDialogueOuverture(m_parent, titre, filtre, extensionParDefaut);
    // A cancelled dialog, or one with nothing selected, gives the empty string.
    if (RendreLeClavier(m_parent, dialogue->exec()) != QDialog::Accepted || dialogue->selectedFiles().isEmpty())
        return QString();
    return dialogue->selectedFiles().constFirst();
}

bool InstallerTraductionQtFrancaise(QCoreApplication& application)
{
    // The application is the translator's parent and frees it later; on a failed load the
    // translator was never installed, so it is deleted at once.
    auto* traduction = new QTranslator(&application);
    if (!traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduction;
        return false;
    }
    return QCoreApplication::installTranslator(traduction);
}

}  // namespace pavelin
