#version 330 core
// The first piece of every stage; "#version 300 es" makes them GLES 3.0.
precision highp float;
precision highp int;
precision highp sampler2DShadow;
