<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>ApplicationUI</name>
    <message>
        <source>Drill</source>
        <translation>Burghiu</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Tarod</translation>
    </message>
    <message>
        <source>Step drill</source>
        <translation>Burghiu în trepte</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Freză cilindro-frontală</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Freză sferică</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Freză torică</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Freză frontală 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Freză de gravare</translation>
    </message>
    <message>
        <source>KQ (Type 0)</source>
        <translation>KQ (Tip 0)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (Tip 1)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (Tip 2)</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>Măsurare de referință TC</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>Măsurare de comparație TC</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nedefinit</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Măsurare inițială</translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation>Măsurare inițială L</translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation>Măsurare inițială R</translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation>Măsurare inițială L+R</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Măsurarea uzurii</translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation>Măsurarea uzurii L</translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation>Măsurarea uzurii R</translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation>Măsurarea uzurii L+R</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Detectarea ruperii</translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation>Detectarea ruperii L</translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation>Detectarea ruperii L+R</translation>
    </message>
    <message>
        <source>Single point</source>
        <translation>Punct unic</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Colț pe 2 axe</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Colț pe 3 axe</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Diametru interior</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Diametru interior 3 puncte de măsurare</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Diametru interior cu obstacol</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Diametru exterior</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Diametru exterior 3 puncte de măsurare</translation>
    </message>
    <message>
        <source>Inside width </source>
        <translation>Lățime interioară </translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Lățime interioară cu obstacol</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Lățime exterioară</translation>
    </message>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Calibrare pe axele X și Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Calibrare pe axa Z</translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation>Deplasare protejată</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Verificarea prezenței componentelor</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nedefinit</translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation>Valoare de calibrare axa X</translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation>Valoare de calibrare axa Y</translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation>Excentricitate axa X</translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation>Excentricitate axa Y</translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation>Valoare de calibrare axa Z</translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation>Poziția X a muchiei în WCS activ</translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation>Poziția X a centrului în WCS activ</translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation>Poziția Y a muchiei în WCS activ</translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation>Poziția Y a centrului în WCS activ</translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation>Poziția Z a muchiei în WCS activ</translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation>Poziția Z a centrului în WCS activ</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation>Abaterea de la poziția transmisă sau de la valoarea nominală (parametrul I) în X</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation>Abaterea de la poziția transmisă sau de la valoarea nominală (parametrul J) în Y</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation>Abaterea de la poziția transmisă sau de la valoarea nominală (parametrul K) în Z</translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation>Diametrul alezajului</translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation>Diametrul arborelui</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Lățime interioară</translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation>Abaterea de la lățimea nominală</translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation>Abaterea de la diametrul nominal</translation>
    </message>
    <message>
        <source>Component available</source>
        <translation>Componentă prezentă</translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation>Componentă absentă</translation>
    </message>
</context>
</TS>
