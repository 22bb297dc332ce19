<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>TouchProbeCyclePage</name>
        <message>
            <source>Macro call for %1
%2</source>
            <translation>Apel macro pentru %1
%2</translation>
        </message>
        <message>
            <source>measurement</source>
            <translation>măsurare</translation>
        </message>
        <message>
            <source>workoffset</source>
            <translation>decalaj de origine</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>Rezultat:</translation>
        </message>
        <message>
            <source>There is no macro call for this task.</source>
            <translation>Nu există apel macro pentru această sarcină.</translation>
        </message>
    </context>
</TS>
