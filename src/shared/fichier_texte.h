#pragma once

// Text files of the corpus code (corpus, transcriptions, recent list): Windows-1252 on disk, one value a
// line. Lines end at CR LF, a lone CR or a lone LF when read, and with CR LF when written.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>

namespace pavelin {

// Every byte has its character (the five unassigned ones become C1 controls), so encoding the text
// back gives the same bytes.
QString DecoderWindows1252(QByteArrayView octets);
// Nothing when the text holds a character Windows-1252 has not (no best-fit replacement).
std::optional<QByteArray> EncoderWindows1252(QStringView texte);

// The largest text file read: a larger one is refused as an unreadable one, instead of being loaded whole.
inline constexpr qint64 TailleMaxFichierTexte = 64 * 1024 * 1024;

// Line ends: CR LF, a lone CR or a lone LF. Positions are indices into the text.
// Where the line holding `pos` ends: the position of its CR or LF, or the text's size.
qsizetype FinDeLigne(QStringView texte, qsizetype pos);
// Where the next line begins after a line that ends at `fin` (as FinDeLigne gives it).
qsizetype LigneSuivante(QStringView texte, qsizetype fin);
// Where the line holding `pos` begins, `borne` being the start of a line at or before it.
qsizetype DebutDeLigne(QStringView texte, qsizetype pos, qsizetype borne = 0);

// The lines of a text, without their ends; a last line without an end counts, a final end adds no line.
QList<QStringView> DecouperLignes(QStringView texte);

// Gives the storage a text of `caracteres` characters is to be read into, before it is made: a reader of many
// files lends the storage of a text it has done with, so that the heap is not asked for a large block at each
// file, and may wait there until it has room for it.
using Tampon = std::function<QString(qint64 caracteres)>;

// Reads a Windows-1252 text file whole; nothing when it cannot be opened or read, or is larger than
// TailleMaxFichierTexte. The text is read into the storage `tampon` gives, when there is one.
std::optional<QString> LireFichierTexte(const QString& chemin, const Tampon& tampon = {});

// Why a text file was left as it was; `message` is the French text for the user.
struct ResultatEcriture {
    enum Echec { Aucun, SautDeLigne, CaractereNonCodable, Protege, Ecriture };
    Echec echec = Aucun;
    QString message;

    bool Reussi() const { return echec == Aucun; }
};

// Whether a line can be written as it is: no line break, and every character one that Windows-1252 has.
bool LigneEnregistrable(const QString& ligne);

// Writes the lines, each followed by CR LF, in Windows-1252, replacing the file only once the new content
// is complete. A line holding a line break, or a character Windows-1252 has not, is refused before
// anything is written, as is a file the user may not write.
[[nodiscard]] ResultatEcriture EcrireFichierTexte(const QString& chemin, const QStringList& lignes);

// Replaces the file at `chemin` as a FichierRemplacant does: complete or not at all, and a link at that name
// replaced, never written through.
[[nodiscard]] bool RemplacerFichier(const QString& chemin, QByteArrayView contenu);

}  // namespace pavelin
