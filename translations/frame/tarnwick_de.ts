<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Steuerungsauswahl</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Bitte wählen Sie Ihre Steuerung:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerungen</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Maschinen</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





Maschinenliste ist leer!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
Hersteller: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
Standort: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Name: %1 
Steuerung: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Maschine löschen</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation type="vanished">Zum Abbrechen zurückwischen</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Nicht möglich!</translation>
    </message>
</context>
<context>
    <name>CyclePageFrame</name>
    <message>
        <source>Macro call</source>
        <translation>Makroaufruf</translation>
    </message>
    <message>
        <source>Favorite removed</source>
        <translation>Favorit entfernt</translation>
    </message>
    <message>
        <source>Favorite saved</source>
        <translation>Favorit gespeichert</translation>
    </message>
    <message>
        <source>Please select a control first!</source>
        <translation>Bitte wählen Sie zuerst eine Steuerung!</translation>
    </message>
    <message>
        <source>There is no macro call for this tool.</source>
        <translation>Für dieses Werkzeug gibt es keinen Makroaufruf.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Enter a name:</source>
        <translation>Namen eingeben:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Entry found in database.</source>
        <translation>Eintrag in der Datenbank gefunden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>You haven&apos;t select a default control in settings!</source>
        <translation>In den Einstellungen ist keine Standardsteuerung gewählt!</translation>
    </message>
    <message>
        <source>DataBase insert error</source>
        <translation>Fehler beim Speichern in der Datenbank</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Fehler beim Entfernen aus der Datenbank</translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation>Favorit %1</translation>
    </message>
    <message>
        <source>Saved in inch</source>
        <translation>Gespeichert in Zoll</translation>
    </message>
    <message>
        <source>Saved in mm</source>
        <translation>Gespeichert in mm</translation>
    </message>
</context>
<context>
    <name>FavoritePopup</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>InputFormFrame</name>
    <message>
        <source>Input incorrect:
Corner radius must not be
greater than radius</source>
        <translation type="vanished">Eingabe fehlerhaft:
Eckenradius darf nicht
größer als der Radius sein</translation>
    </message>
    <message>
        <source>Please enter your tool data:</source>
        <translation>Bitte geben Sie Ihre Werkzeugdaten ein:</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing: Please enter something into the &apos;Name&apos; field</source>
        <translation>Eingabe fehlt: Bitte geben Sie etwas in das Feld &apos;Name&apos; ein</translation>
    </message>
    <message>
        <source>Entry missing: Please choose a control from the box</source>
        <translation>Eingabe fehlt: Bitte wählen Sie eine Steuerung aus der Liste</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Maschine gespeichert</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Maschine aktualisiert</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Fehler:
Die Maschine konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Fehler:
Die Maschine konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Bitte geben Sie Ihre Maschinendaten ein:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Maschinendaten</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Name*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Steuerung*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Maßeinheit</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Maschinentyp wählen</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Steuerung wählen</translation>
    </message>
</context>
<context>
    <name>ToolOffsetCallEntry</name>
    <message>
        <source>Optional, you can enter your tool offset numbers:</source>
        <translation>Optional können Sie Ihre Werkzeugkorrekturnummern eingeben:</translation>
    </message>
    <message>
        <source>Please enter your tool offset numbers:</source>
        <translation>Bitte geben Sie Ihre Werkzeugkorrekturnummern ein:</translation>
    </message>
    <message>
        <source>Tool offset numbers:</source>
        <translation>Werkzeugkorrekturnummern:</translation>
    </message>
    <message>
        <source>Tool offset length:</source>
        <translation>Korrekturnummer Länge:</translation>
    </message>
    <message>
        <source>Tool offset radius:</source>
        <translation>Korrekturnummer Radius:</translation>
    </message>
</context>
<context>
    <name>ToolOffsetInputBlock</name>
    <message>
        <source> Optional: Tool offset number</source>
        <translation> Optional: Korrekturnummer</translation>
    </message>
    <message>
        <source>Tool offset length: </source>
        <translation>Korrekturnummer Länge: </translation>
    </message>
    <message>
        <source>Tool offset radius: </source>
        <translation>Korrekturnummer Radius: </translation>
    </message>
    <message>
        <source>Enter H or D</source>
        <translation>H oder D eingeben</translation>
    </message>
</context>
</TS>
