<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>ApplicationUI</name>
    <message>
        <source>Drill</source>
        <translation>Fúró</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Menetfúró</translation>
    </message>
    <message>
        <source>Step drill</source>
        <translation>Lépcsős fúró</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Szármaró</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Gömbvégű maró</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Tóruszmaró</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Homlokmaró 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Gravírozó maró</translation>
    </message>
    <message>
        <source>KQ (Type 0)</source>
        <translation>KQ (0. típus)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (1. típus)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (2. típus)</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>TC-referenciamérés</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>TC-összehasonlító mérés</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nem definiált</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Kezdeti mérés</translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation>Kezdeti mérés L</translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation>Kezdeti mérés R</translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation>Kezdeti mérés L+R</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Kopásmérés</translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation>Kopásmérés L</translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation>Kopásmérés R</translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation>Kopásmérés L+R</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Törésfelismerés</translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation>Törésfelismerés L</translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation>Törésfelismerés L+R</translation>
    </message>
    <message>
        <source>Single point</source>
        <translation>Egyetlen pont</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Sarok 2 tengelyen</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Sarok 3 tengelyen</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Belső átmérő</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Belső átmérő 3 mérési ponttal</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Belső átmérő akadállyal</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Külső átmérő</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Külső átmérő 3 mérési ponttal</translation>
    </message>
    <message>
        <source>Inside width </source>
        <translation>Belső szélesség </translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Belső szélesség akadállyal</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Külső szélesség</translation>
    </message>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Kalibrálás az X és Y tengelyen</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Kalibrálás a Z tengelyen</translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation>Védett mozgás</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Alkatrészek meglétének ellenőrzése</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nem definiált</translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation>Kalibrálási érték X tengely</translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation>Kalibrálási érték Y tengely</translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation>Excentricitás X tengely</translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation>Excentricitás Y tengely</translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation>Kalibrálási érték Z tengely</translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation>Az él X pozíciója az aktív WCS-ben</translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation>A középpont X pozíciója az aktív WCS-ben</translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation>Az él Y pozíciója az aktív WCS-ben</translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation>A középpont Y pozíciója az aktív WCS-ben</translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation>Az él Z pozíciója az aktív WCS-ben</translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation>A középpont Z pozíciója az aktív WCS-ben</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation>Eltérés az átadott pozíciótól vagy a névleges értéktől (I paraméter) X irányban</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation>Eltérés az átadott pozíciótól vagy a névleges értéktől (J paraméter) Y irányban</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation>Eltérés az átadott pozíciótól vagy a névleges értéktől (K paraméter) Z irányban</translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation>A furat átmérője</translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation>A tengely átmérője</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Belső szélesség</translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation>Eltérés a névleges szélességtől</translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation>Eltérés a névleges átmérőtől</translation>
    </message>
    <message>
        <source>Component available</source>
        <translation>Alkatrész megvan</translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation>Alkatrész nincs meg</translation>
    </message>
</context>
</TS>
