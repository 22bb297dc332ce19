<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ToolSettingCyclePageFrame</name>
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
    <name>ZProbe3DInputPage</name>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radius [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Eckenradius [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Verschleißtoleranz L [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance R [%1]: </source>
        <translation>Verschleißtoleranz R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Bruchtoleranz L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Bruchtoleranz R [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Temperaturkompensation [%1]: </translation>
    </message>
    <message>
        <source>Axial position for radius calibration [%1]: </source>
        <translation>Axiale Position für die Radiuskalibrierung [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbe3DMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Messungsauswahl</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Länge + Radius</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Bitte wählen Sie die Messung:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Erstmessung</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Verschleißmessung</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Bruchkontrolle</translation>
    </message>
</context>
<context>
    <name>ZProbeInputPage</name>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radius [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Eckenradius [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Verschleißtoleranz L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Bruchtoleranz L [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Temperaturkompensation [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Messungsauswahl</translation>
    </message>
    <message>
        <source>Ostrel/Ferrin - Tool: %1</source>
        <translation>Ostrel/Ferrin - Werkzeug: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Bitte wählen Sie die Messung:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Erstmessung</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Verschleißmessung</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Bruchkontrolle</translation>
    </message>
</context>
<context>
    <name>ZProbeProductSelectionPage</name>
    <message>
        <source>Product selection</source>
        <translation>Produktauswahl</translation>
    </message>
    <message>
        <source>Please select the product:</source>
        <translation>Bitte wählen Sie das Produkt:</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
</context>
<context>
    <name>ZProbeToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>Werkzeugauswahl</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Bohrer</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Gewindebohrer</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Schaftfräser</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Radiusfräser</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Torusfräser</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Planfräser 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Gravierfräser</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>TK-Referenzmessung</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>TK-Vergleichsmessung</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Produkt: %1</translation>
    </message>
    <message>
        <source>Please select your tool:</source>
        <translation>Bitte wählen Sie Ihr Werkzeug:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>Bohrwerkzeuge</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>Fräswerkzeuge</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>Referenzwerkzeuge</translation>
    </message>
</context>
</TS>
