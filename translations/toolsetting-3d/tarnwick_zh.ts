<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>ZProbe3DMeasurementSelectionPage</name>
        <message>
            <source>Measurement selection</source>
            <translation>测量选择</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>长度</translation>
        </message>
        <message>
            <source>Length + Radius</source>
            <translation>长度 + 半径</translation>
        </message>
        <message>
            <source>Please select the measurement:</source>
            <translation>请选择测量：</translation>
        </message>
        <message>
            <source>Initial measurement</source>
            <translation>初始测量</translation>
        </message>
        <message>
            <source>Wear measurement</source>
            <translation>磨损测量</translation>
        </message>
        <message>
            <source>Breakage detection</source>
            <translation>断刀检测</translation>
        </message>
    </context>
    <context>
        <name>ZProbe3DInputPage</name>
        <message>
            <source>Input</source>
            <translation>输入</translation>
        </message>
        <message>
            <source>Radius [%1]: </source>
            <translation>半径 [%1]：</translation>
        </message>
        <message>
            <source>Corner radius [%1]: </source>
            <translation>刀尖圆角半径 [%1]：</translation>
        </message>
        <message>
            <source>Wear tolerance L [%1]: </source>
            <translation>磨损公差 L [%1]：</translation>
        </message>
        <message>
            <source>Wear tolerance R [%1]: </source>
            <translation>磨损公差 R [%1]：</translation>
        </message>
        <message>
            <source>Breakage tolerance L [%1]: </source>
            <translation>断刀公差 L [%1]：</translation>
        </message>
        <message>
            <source>Breakage tolerance R [%1]: </source>
            <translation>断刀公差 R [%1]：</translation>
        </message>
        <message>
            <source>Temperature compensation [%1]: </source>
            <translation>温度补偿 [%1]: </translation>
        </message>
        <message>
            <source>Axial position for radius calibration [%1]: </source>
            <translation>半径校准的轴向位置 [%1]: </translation>
        </message>
    </context>
    <context>
        <name>ToolSettingCyclePageFrame</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>宏调用：
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>宏调用：
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>请在“长度补偿号”字段中输入正确的值</translation>
        </message>
    </context>
</TS>
