/*
 * Builds a modal dialog with a language list and a target-model list, then selects the indices
 * stored in appSettings. Both lists must be filled before LoadSettings runs. Save writes the
 * current indices back and derives targetModelId and languageId from them. Without appSettings,
 * LoadSettings and Save do nothing, so the lists keep their first entries and nothing is stored.
 */
#include "app/preferencesdialog.h"
#include "app/resourceicon.h"

#include "app/appstate.h"
#include "common/settingskeys.h"
#include "link/instrumentmodels.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

PreferencesDialog::PreferencesDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(tr("Preferences"));
    // Application-modal, so every other window of the editor ignores input until the dialog
    // closes.
    setWindowModality(Qt::ApplicationModal);
    resize(389, 166);

    formLayoutWidget = new QWidget(this);
    formLayoutWidget->setObjectName(QStringLiteral("formLayoutWidget"));
    formLayout = new QFormLayout(formLayoutWidget);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setContentsMargins(0, 0, 0, 0);

    languageLabel = new QLabel(tr("Language"), formLayoutWidget);
    languageLabel->setObjectName(QStringLiteral("languageLabel"));
    languageComboBox = new QComboBox(formLayoutWidget);
    languageComboBox->setObjectName(QStringLiteral("languageComboBox"));
    formLayout->addRow(languageLabel, languageComboBox);

    targetDeviceLabel = new QLabel(tr("Target Device"), formLayoutWidget);
    targetDeviceLabel->setObjectName(QStringLiteral("targetDeviceLabel"));
    targetDeviceComboBox = new QComboBox(formLayoutWidget);
    targetDeviceComboBox->setObjectName(QStringLiteral("targetDeviceComboBox"));
    formLayout->addRow(targetDeviceLabel, targetDeviceComboBox);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    // OK and Cancel only close the dialog; nothing here calls Save, so whoever runs the dialog
    // must call it after an accepted exec.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The stretch keeps the form at the top and the buttons at the bottom however the dialog is
    // resized.
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(formLayoutWidget);
    outer->addStretch(1);
    outer->addWidget(buttonBox);

    // The list index is what "SelectedLanguage" stores, so the order is fixed.
    languageComboBox->addItem(resourceIcon(QStringLiteral(":/images/United-Kingdom.png")), tr("English"));
    languageComboBox->addItem(resourceIcon(QStringLiteral(":/images/Germany.png")), tr("German"));
    languageComboBox->addItem(resourceIcon(QStringLiteral(":/images/France.png")), tr("French"));
    languageComboBox->addItem(resourceIcon(QStringLiteral(":/images/Italy.png")), tr("Italian"));
    languageComboBox->addItem(resourceIcon(QStringLiteral(":/images/Spain.png")), tr("Spanish"));
    // The field names come in Russian; the menus and dialogs have no Russian translation.
    languageComboBox->addItem(resourceIcon(QStringLiteral(":/images/Russia.png")),
                              tr("Russian (field names only, menus in English)"));
    languageComboBox->addItem(resourceIcon(QStringLiteral(":/images/Portugal.png")), tr("Portuguese"));

    // Model names are product names: never translated.
    targetDeviceComboBox->addItems(targetDeviceNames());

    // Called after both lists are filled: setting an index on an empty list would select nothing
    // and leave -1.
    LoadSettings();
}

void PreferencesDialog::LoadSettings()
{
    if (!appSettings)
        return;
    // An index outside a list selects nothing (current index -1); saving then keeps -1.
    targetDeviceComboBox->setCurrentIndex(appSettings->value(SettingsKey::TargetDevice, 0).toInt());
    languageComboBox->setCurrentIndex(appSettings->value(SettingsKey::SelectedLanguage, 0).toInt());
}

void PreferencesDialog::Save()
{
    if (!appSettings)
        return;
    // The index is stored as shown, so a list with nothing selected stores -1.
    appSettings->setValue(SettingsKey::TargetDevice, targetDeviceComboBox->currentIndex());
    appSettings->setValue(SettingsKey::SelectedLanguage, languageComboBox->currentIndex());
    // Reads the stored device index back with a default of 0; it is the value just written above.
    targetModelId = catalogModelIdForTargetDevice(appSettings->value(SettingsKey::TargetDevice, 0).toInt());
    languageId = languageIdForIndex(languageComboBox->currentIndex());
}
