<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
    <context>
        <name>TouchProbeCyclePage</name>
        <message>
            <source>Macro call for %1
%2</source>
            <translation>%1 매크로 호출
%2</translation>
        </message>
        <message>
            <source>measurement</source>
            <translation>측정</translation>
        </message>
        <message>
            <source>workoffset</source>
            <translation>공작물 좌표 설정</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>결과:</translation>
        </message>
        <message>
            <source>There is no macro call for this task.</source>
            <translation>이 작업에 대한 매크로 호출이 없습니다.</translation>
        </message>
    </context>
</TS>
