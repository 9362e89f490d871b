// The preferences: user-interface language and target instrument model.
// The dialog only edits and stores the two choices; the main window reloads
// the field catalog after a Save so the new model and language apply at once.
#pragma once

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;

class PreferencesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PreferencesDialog(QWidget *parent = nullptr);

    // Stores both choices and updates targetModelId and languageId.
    void Save();

    QComboBox *languageComboBox = nullptr;
    QComboBox *targetDeviceComboBox = nullptr;

private:
    void LoadSettings();

    QWidget *formLayoutWidget = nullptr;
    QFormLayout *formLayout = nullptr;
    QLabel *languageLabel = nullptr;
    QLabel *targetDeviceLabel = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
