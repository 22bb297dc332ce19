<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>TouchProbeCyclePage</name>
        <message>
            <source>Macro call for %1
%2</source>
            <translation>Makroaufruf für %1
%2</translation>
        </message>
        <message>
            <source>measurement</source>
            <translation>Messung</translation>
        </message>
        <message>
            <source>workoffset</source>
            <translation>Nullpunktverschiebung</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>Ergebnis:</translation>
        </message>
        <message>
            <source>There is no macro call for this task.</source>
            <translation>Für diese Aufgabe gibt es keinen Makroaufruf.</translation>
        </message>
    </context>
</TS>
