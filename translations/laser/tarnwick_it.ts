<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CuttingEdgeMonitoringBlock</name>
    <message>
        <source> Single cutting edge monitoring</source>
        <translation> Controllo dei singoli taglienti</translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Numero di taglienti: </translation>
    </message>
    <message>
        <source>Run-out tolerance R [%1]: </source>
        <translation>Tolleranza eccentricità R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserCyclePage</name>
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
    <name>LaserInputBreakageDetectionPage</name>
    <message>
        <source>Input for breakage detection</source>
        <translation>Dati per controllo rottura</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Controllo rottura</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Raggio [%1]: </translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Numero di taglienti: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Raggio d'angolo [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Tolleranza rottura R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolleranza rottura L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputInitialMeasurementPage</name>
    <message>
        <source>Input for intial %1 measurement</source>
        <translation>Dati per misura iniziale %1</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Raggio [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Raggio d'angolo [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputOtherPage</name>
    <message>
        <source>Input for wear measurement</source>
        <translation>Dati per misura dell'usura</translation>
    </message>
    <message>
        <source>Input for breakage detection</source>
        <translation>Dati per controllo rottura</translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolleranza usura L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolleranza rottura L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputReferenceToolPage</name>
    <message>
        <source>Input for reference tool</source>
        <translation>Dati per utensile di riferimento</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Raggio [%1]: </translation>
    </message>
    <message>
        <source>Cylinder height [%1]: </source>
        <translation>Altezza cilindro [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputWearMeasurementPage</name>
    <message>
        <source>Input for wear %1 measurement</source>
        <translation>Dati per misura dell'usura %1</translation>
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
</context>
<context>
    <name>LaserMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Selezione misura</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Lunghezza + raggio</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Utensile: %1</translation>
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
    <name>LaserToolSelectionPage</name>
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
        <source>Step drill</source>
        <translation>Punta a gradini</translation>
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
        <source>KQ (Type 0)</source>
        <translation>KQ (Tipo 0)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (Tipo 1)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (Tipo 2)</translation>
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
