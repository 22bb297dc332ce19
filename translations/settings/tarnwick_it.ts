<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Set default control</source>
        <translation>Imposta controllo predefinito</translation>
    </message>
    <message>
        <source>Default control</source>
        <translation>Controllo predefinito</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleziona...</translation>
    </message>
    <message>
        <source>Set default machine</source>
        <translation>Imposta macchina predefinita</translation>
    </message>
    <message>
        <source>Default machine</source>
        <translation>Macchina predefinita</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Tastatori</translation>
    </message>
    <message>
        <source>Set absolute dimension</source>
        <translation>Imposta quota assoluta</translation>
    </message>
    <message>
        <source>Set relative dimension</source>
        <translation>Imposta quota relativa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Selected language</source>
        <translation>Lingua selezionata</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Tensorflow</source>
        <translation>Tensorflow</translation>
    </message>
    <message>
        <source>Show inference time</source>
        <translation>Mostra tempo di inferenza</translation>
    </message>
    <message>
        <source>Min. confidence</source>
        <translation>Confidenza min.</translation>
    </message>
    <message>
        <source>Machine list is empty!</source>
        <translation>L'elenco delle macchine è vuoto!</translation>
    </message>
    <message>
        <source>Changes on this page are not saved: the settings file is left as it is</source>
        <translation>Le modifiche in questa pagina non vengono salvate: il file delle impostazioni resta invariato</translation>
    </message>
    <message>
        <source>Error:
The changes to the settings could not be saved</source>
        <translation>Errore:
Impossibile salvare le modifiche alle impostazioni</translation>
    </message>
</context>
</TS>
