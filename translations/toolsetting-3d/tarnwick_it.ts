<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <name>ZProbe3DInputPage</name>
        <message>
            <source>Input</source>
            <translation>Inserimento</translation>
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
</TS>
