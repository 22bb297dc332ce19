<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ToolSettingCyclePageFrame</name>
    <message>
        <source>Macro call for 
%1</source>
        <translation>Chiamata macro per 
%1</translation>
    </message>
    <message>
        <source>Macro call for 
%1, %2</source>
        <translation>Chiamata macro per 
%1, %2</translation>
    </message>
    <message>
        <source>Please enter a correct value into the 'tool offset number length' field</source>
        <translation>Inserire un valore corretto nel campo 'numero correttore lunghezza'</translation>
    </message>
</context>
<context>
    <name>ZProbe3DInputPage</name>
    <message>
        <source>Input</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Raggio [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Raggio d'angolo [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolleranza usura L [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance R [%1]: </source>
        <translation>Tolleranza usura R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolleranza rottura L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Tolleranza rottura R [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Compensazione della temperatura [%1]: </translation>
    </message>
    <message>
        <source>Axial position for radius calibration [%1]: </source>
        <translation>Posizione assiale per la calibrazione del raggio [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbe3DMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Selezione misura</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Lunghezza + raggio</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Selezionare la misura:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Misura iniziale</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Misura dell'usura</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Controllo rottura</translation>
    </message>
</context>
<context>
    <name>ZProbeInputPage</name>
    <message>
        <source>Input</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Raggio [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Raggio d'angolo [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolleranza usura L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolleranza rottura L [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Compensazione della temperatura [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Selezione misura</translation>
    </message>
    <message>
        <source>Ostrel/Ferrin - Tool: %1</source>
        <translation>Ostrel/Ferrin - Utensile: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Selezionare la misura:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Misura iniziale</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Misura dell'usura</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Controllo rottura</translation>
    </message>
</context>
<context>
    <name>ZProbeProductSelectionPage</name>
    <message>
        <source>Product selection</source>
        <translation>Selezione del prodotto</translation>
    </message>
    <message>
        <source>Please select the product:</source>
        <translation>Selezionare il prodotto:</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
</context>
<context>
    <name>ZProbeToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>Selezione utensile</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Punta</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Fresa a candela</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Fresa sferica</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Fresa torica</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Fresa a spianare 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Fresa per incisione</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>Misura di riferimento TC</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>Misura di confronto TC</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Prodotto: %1</translation>
    </message>
    <message>
        <source>Please select your tool:</source>
        <translation>Selezionare l'utensile:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>Utensili di foratura</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>Utensili di fresatura</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>Utensili di riferimento</translation>
    </message>
</context>
</TS>
