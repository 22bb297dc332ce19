<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ApplicationUI</name>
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
        <source>undefined</source>
        <translation>non definito</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Misura iniziale</translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation>Misura iniziale L</translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation>Misura iniziale R</translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation>Misura iniziale L+R</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Misura dell'usura</translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation>Misura dell'usura L</translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation>Misura dell'usura R</translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation>Misura dell'usura L+R</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Controllo rottura</translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation>Controllo rottura L</translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation>Controllo rottura L+R</translation>
    </message>
    <message>
        <source>Single point</source>
        <translation>Punto singolo</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Spigolo su 2 assi</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Spigolo su 3 assi</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Diametro interno</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Diametro interno 3 punti di misura</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Diametro interno con ostacolo</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Diametro esterno</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Diametro esterno 3 punti di misura</translation>
    </message>
    <message>
        <source>Inside width </source>
        <translation>Larghezza interna </translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Larghezza interna con ostacolo</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Larghezza esterna</translation>
    </message>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Calibrazione negli assi X e Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Calibrazione nell'asse Z</translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation>Movimento protetto</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Verifica della presenza di componenti</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation>Valore di calibrazione asse X</translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation>Valore di calibrazione asse Y</translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation>Eccentricità asse X</translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation>Eccentricità asse Y</translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation>Valore di calibrazione asse Z</translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation>Posizione X dello spigolo nel WCS attivo</translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation>Posizione X del centro nel WCS attivo</translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation>Posizione Y dello spigolo nel WCS attivo</translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation>Posizione Y del centro nel WCS attivo</translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation>Posizione Z dello spigolo nel WCS attivo</translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation>Posizione Z del centro nel WCS attivo</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation>Scostamento dalla posizione trasmessa o dal valore nominale (parametro I) in X</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation>Scostamento dalla posizione trasmessa o dal valore nominale (parametro J) in Y</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation>Scostamento dalla posizione trasmessa o dal valore nominale (parametro K) in Z</translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation>Diametro del foro</translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation>Diametro dell'albero</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Larghezza interna</translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation>Scostamento dalla larghezza nominale</translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation>Scostamento dal diametro nominale</translation>
    </message>
    <message>
        <source>Component available</source>
        <translation>Componente presente</translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation>Componente non presente</translation>
    </message>
</context>
</TS>
