<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>LaserCyclePage</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>Makroaufruf für 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>Makroaufruf für 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>Bitte geben Sie einen gültigen Wert in das Feld 'Korrekturnummer Länge' ein</translation>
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
</TS>
