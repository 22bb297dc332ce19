<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>测量单位</translation>
    </message>
    <message>
        <source>Set default control</source>
        <translation>设置默认数控系统</translation>
    </message>
    <message>
        <source>Default control</source>
        <translation>默认数控系统</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Set default machine</source>
        <translation>设置默认机床</translation>
    </message>
    <message>
        <source>Default machine</source>
        <translation>默认机床</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>测头</translation>
    </message>
    <message>
        <source>Set absolute dimension</source>
        <translation>设置绝对尺寸</translation>
    </message>
    <message>
        <source>Set relative dimension</source>
        <translation>设置相对尺寸</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Selected language</source>
        <translation>所选语言</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Tensorflow</source>
        <translation>Tensorflow</translation>
    </message>
    <message>
        <source>Show inference time</source>
        <translation>显示推理时间</translation>
    </message>
    <message>
        <source>Min. confidence</source>
        <translation>最低置信度</translation>
    </message>
    <message>
        <source>Machine list is empty!</source>
        <translation>机床列表为空！</translation>
    </message>
    <message>
        <source>Changes on this page are not saved: the settings file is left as it is</source>
        <translation>此页面上的更改不会被保存：设置文件保持不变</translation>
    </message>
    <message>
        <source>Error:
The changes to the settings could not be saved</source>
        <translation>错误:
无法保存设置的更改</translation>
    </message>
</context>
</TS>
