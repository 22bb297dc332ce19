<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
    <context>
        <name>TouchProbeCyclePage</name>
        <message>
            <source>Macro call for %1
%2</source>
            <translation>Makróhívás: %1
%2</translation>
        </message>
        <message>
            <source>measurement</source>
            <translation>mérés</translation>
        </message>
        <message>
            <source>workoffset</source>
            <translation>nullponteltolás</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>Eredmény:</translation>
        </message>
        <message>
            <source>There is no macro call for this task.</source>
            <translation>Ehhez a feladathoz nincs makróhívás.</translation>
        </message>
    </context>
</TS>
